/*
 * Walks the story's tasks in order, firing each when its trigger is gone. `_currentEvent` is the
 * task in turn, or `NoTask` once none is left; `OnFrame` steps past completed tasks and starts
 * `Fire`, which marks its task completed and moves on while the scenario may still be playing.
 * `OnScenarioEnded` then releases the story and autosaves. Tasks can also be completed without
 * firing, when a later one makes them needless. Saving keeps the position and the completed
 * indexes, from which loading rebuilds the state.
 */
#include "world/story/GameEventController.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Label.h"
#include "framework/hud/frame/MessageDisplayer.h"
#include "shell/ads/Monetization.h"
#include "shell/saves/DataHandler.h"
#include "shell/ui/GameUIManager.h"
#include "world/story/AdditionalSpeaker.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr std::string_view CurrentKey = "Tasks_Current";
constexpr std::string_view IsPlayedKey = "Tasks_IsPlayed";
constexpr std::string_view CurrentPhraseKey = "Tasks_CurrentPhrase";
constexpr std::string_view CompletedKey = "Tasks_Completed";

/// The completed tasks do not tell which of them fired last, since some were only skipped.
constexpr std::string_view LastFiredKey = "Tasks_LastFired";

// Saved when there is no current task. Loading raises it to 0, the index at rest.
constexpr int NoPhrase = -1;
constexpr int LoadSettlingMilliseconds = 150;

}  // namespace

void GameEventController::Describe(Type<GameEventController>& type) {
    type.Base<ScenarioSpeaker>();
    type.Field("GameEvents", &GameEventController::GameEvents);
    type.Field("Messages", &GameEventController::Messages);
    type.Field("TaskDescription", &GameEventController::TaskDescription);
    type.Field("MapIconHint", &GameEventController::MapIconHint);
    type.State("_currentEvent", &GameEventController::_currentEvent);
    type.State("_enabledHint", &GameEventController::_enabledHint);
    type.State("_loading", &GameEventController::_loading);
    type.Operation("EnableHint", &GameEventController::EnableHint);
    type.Operation("SetHint", &GameEventController::SetHint);
}

void GameEventController::EnableHint() {
    // The hint itself is turned on only in the callback, once the advert has ended.
    Monetization::Instance()->ShowRewarded(Placements::Hint, {this, &GameEventController::OnHintAdvertEnded});
}

// Lights the zone of one task and turns off all the others, so at most one task is marked.
// `NoTask` turns everything off. Any other unknown `id` also hides the icon and zones but leaves
// `_enabledHint` as it was.
void GameEventController::SetHint(int id) {
    const bool isTask = TaskAt(id) != nullptr;
    if (MapIconHint)
        MapIconHint->SetActive(isTask);
    for (int index = 0; index < std::ssize(GameEvents); ++index) {
        // Tasks without a zone are passed over, though the map icon still shows for them.
        if (const Ref<SceneObject> zone = GameEvents.at(index).hintZone)
            zone->SetActive(index == id);
    }
    if (isTask || id == NoTask)
        _enabledHint = isTask;
}

Task<> GameEventController::Save(SaveSlot slot) {
    const SaveSlot::Path file = slot.GameFilePath();
    const GameEventBasic* current = TaskAt(_currentEvent);
    SaveStore::Save(CurrentKey, _currentEvent, file);
    SaveStore::Save(IsPlayedKey, _isPlayingScenario, file);
    SaveStore::Save(CurrentPhraseKey, current ? current->scenario._currentPhrase - 1 : NoPhrase, file);
    SaveStore::Save(CompletedKey, CompletedTasks(), file);
    SaveStore::Save(LastFiredKey, m_titledTask, file);
    co_return;
}

Task<> GameEventController::Load(SaveSlot slot) {
    // Keeps `CatchUpWithSkippedTasks` from running until the wait below is over, so triggers that
    // vanish meanwhile do not skip tasks yet.
    _loading = true;

    const SaveSlot::Path file = slot.GameFilePath();
    // Comes before the current index is used, so that `OnFrame` can step past the tasks already
    // done.
    RestoreCompletedTasks(SaveStore::Load<std::vector<int>>(CompletedKey, file));
    _currentEvent = SaveStore::Load<int>(CurrentKey, file);

    // The playing flag is not restored: no scenario would be running to clear it, and the story would stop for good.
    GameEventBasic* current = TaskAt(_currentEvent);
    if (current && SaveStore::Load<bool>(IsPlayedKey, file))
        current->scenario._currentPhrase = std::max(SaveStore::Load<int>(CurrentPhraseKey, file), 0);
    ShowTitle(SaveStore::Load<int>(LastFiredKey, file));

    co_await Wait::Milliseconds(LoadSettlingMilliseconds);
    _loading = false;
}

void GameEventController::OnStart() {
    ScenarioSpeaker::OnStart();
    SetHint(NoTask);
    _dataController = Find::First<DataHandler>(Inactive::Include);
    additionalSpeaker = Find::First<AdditionalSpeaker>(Inactive::Include);
}

void GameEventController::OnFrame() {
    if (const GameEventBasic* current = TaskAt(_currentEvent)) {
        if (current->IsCompleted) {
            // Firing is left to the next frame, when the new current task is looked at afresh.
            MoveToNextTask();
            return;
        }
        // The task object is kept because `MayFire` asks it whether the last firing has finished.
        if (current->IsDue() && MayFire())
            m_firing = Fire(_currentEvent);
    }
    if (!_loading && !_isPlayingScenario)
        CatchUpWithSkippedTasks();
}

void GameEventController::OnScenarioEnded(const Scenario* scenario) {
    if (!scenario)
        return;
    // `Fire` has already moved on by now, so this is normally the task that follows the one just
    // spoken.
    if (const GameEventBasic* objective = TaskAt(_currentEvent))
        objective->OnEndedPlay.Invoke();
    _isPlayingScenario = false;
    MoveToNextTask();
    // Comes last, so that the save finds the playing flag cleared and the next task in place.
    if (_dataController)
        _dataController->Autosave();
}

// The bounds check for every index that comes from data, a save or `NoTask`; callers treat null as
// no such task.
GameEventBasic* GameEventController::TaskAt(int index) {
    return index >= 0 && index < std::ssize(GameEvents) ? &GameEvents.at(index) : nullptr;
}

void GameEventController::MoveToNextTask() {
    // Starts at the current task itself, so calling it again changes nothing while that task is
    // open. With tasks 2 and 3 completed and 4 open, it goes from 2 to 4. It never turns back to
    // earlier tasks.
    for (; const GameEventBasic* task = TaskAt(_currentEvent); ++_currentEvent) {
        if (!task->IsCompleted)
            return;
    }
    _currentEvent = NoTask;
}

bool GameEventController::MayFire() const {
    // A continued game starts out like a new one, and must not speak its opening before its turn to load has come.
    const bool isGameLoading = _dataController && _dataController->IsLoading();
    // `m_firing` covers the time when a task has fired but still waits for a remark to end, as no
    // scenario of the story is playing yet.
    return !_isPlayingScenario && m_firing.IsDone() && !isGameLoading;
}

Task<> GameEventController::Fire(int index) {
    // The reference is held across the waits below, so `GameEvents` must not be resized while a
    // firing is under way.
    GameEventBasic& task = GameEvents.at(index);
    SetHint(NoTask);
    ShowTitle(index);
    task.OnTriggered.Invoke();
    // The list is emptied as it is taken. The task stays due until the end of this method, and
    // `CatchUpWithSkippedTasks` would otherwise apply the same list again on each frame of the
    // wait.
    for (const int needless : std::exchange(task.AutocompleteTasksID, {})) {
        if (GameEventBasic* other = TaskAt(needless))
            other->IsCompleted = true;
    }

    if (!task.scenario.Phrases.empty()) {
        // Lets a side remark finish first, so that the two do not talk over each other.
        while (additionalSpeaker && additionalSpeaker->IsScenarioPlaying())
            co_await Wait::NextFrame();
        Play(&task.scenario);
    }
    // Does not wait for the speech to end. The next task becomes current now, and `MayFire` holds
    // it back while the playing flag is set.
    task.IsCompleted = true;
    MoveToNextTask();
}

void GameEventController::ShowTitle(int index) {
    const GameEventBasic* task = TaskAt(index);
    // An unknown index leaves the last title in place, both on screen and for the next save.
    if (!task)
        return;
    m_titledTask = index;
    if (TaskDescription)
        TaskDescription->SetText(task->LocalizedTask());
}

// Handles a player who ran ahead. If task 5 lists 3 and 4 as needless and its trigger goes while 3
// is current, both are completed and 5 becomes current, to fire on a later frame. A task without a
// trigger is due from the start, so its list takes effect without delay.
void GameEventController::CatchUpWithSkippedTasks() {
    for (const GameEventBasic& task : GameEvents) {
        if (task.IsDue())
            SkipTasks(task.AutocompleteTasksID);
    }
}

void GameEventController::SkipTasks(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        if (GameEventBasic* task = TaskAt(index)) {
            task->IsCompleted = true;
            // Puts the index just past the last phrase, so `GetCurrent` finds nothing left to say:
            // 4 for a scenario of 4 phrases.
            task->scenario._currentPhrase = static_cast<int>(task->scenario.Phrases.size());
        }
    }
    // If the current task was not among those skipped, it is still open and keeps its turn.
    if (std::ranges::find(indexes, _currentEvent) != indexes.end())
        MoveToNextTask();
}

// An advert that was not shown brings a message instead of the hint. After one that was, the hint
// appears only if a task is left and none is marked already.
void GameEventController::OnHintAdvertEnded(bool wasShown) {
    if (!wasShown)
        GameUIManager::Instance()->ShowPopop(GameUIManager::NoConnectionTag);
    else if (TaskAt(_currentEvent) && !_enabledHint)
        SetHint(_currentEvent);
}

std::vector<int> GameEventController::CompletedTasks() const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(GameEvents); ++index) {
        if (GameEvents.at(index).IsCompleted)
            indexes.push_back(index);
    }
    return indexes;
}

// Only sets marks and never clears one, so a task completed before loading stays completed.
// `OnTriggered` is not invoked for restored tasks.
void GameEventController::RestoreCompletedTasks(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        GameEventBasic* task = TaskAt(index);
        if (!task)
            continue;
        // Marked before its trigger is destroyed, so that the task does not become due and fire
        // again.
        task->IsCompleted = true;
        if (task->MustDestroy)
            task->MustDestroy->Destroy();
    }
}

}  // namespace hg

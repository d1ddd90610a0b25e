#pragma once

#include "shell/game/ShellLinks.h"
#include "shell/saves/SaveSlot.h"
#include "world/story/ScenarioSpeaker.h"

namespace hg {

class AdditionalSpeaker;
class DataHandler;
class Label;
class MessageDisplayer;

/// Walks the story's tasks in order, and speaks them.
///
/// The current task fires once its trigger is gone, and counts as completed when its scenario starts. So the title on
/// screen is that of the task fired last, while the hint leads to the trigger of the current one.
class GameEventController final : public ScenarioSpeaker, public ISavable, public IStorySpeech {
public:
    static constexpr int NoTask = -1;

    static void Describe(Type<GameEventController>& type);

    /// `NoTask` when the story is over.
    int CurrentEvent() const { return _currentEvent; }

    /// Offers an advert, and shows the current task's hint in return.
    void EnableHint();

    /// Shows one task's hint and hides the others. `NoTask` hides them all.
    void SetHint(int id);

    void SetPaused(bool isPaused) override { ScenarioSpeaker::SetPaused(isPaused); }

    Task<> Save(SaveSlot slot) override;

    /// A scenario that the save interrupted is not heard again: the story goes on with the next task.
    Task<> Load(SaveSlot slot) override;

    std::vector<GameEventBasic> GameEvents;
    Ref<MessageDisplayer> Messages;
    Ref<Label> TaskDescription;
    Ref<SceneObject> MapIconHint;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnScenarioEnded(const Scenario* scenario) override;

    /// Null for an index outside the list.
    GameEventBasic* TaskAt(int index);
    void MoveToNextTask();

    bool MayFire() const;
    Task<> Fire(int index);
    void ShowTitle(int index);
    void CatchUpWithSkippedTasks();
    void SkipTasks(const std::vector<int>& indexes);
    void OnHintAdvertEnded(bool wasShown);

    std::vector<int> CompletedTasks() const;
    void RestoreCompletedTasks(const std::vector<int>& indexes);

    Ref<DataHandler> _dataController;
    Ref<AdditionalSpeaker> additionalSpeaker;
    int _currentEvent = 0;
    bool _enabledHint = false;
    bool _loading = false;
    int m_titledTask = NoTask;
    Task<> m_firing;
};

}  // namespace hg

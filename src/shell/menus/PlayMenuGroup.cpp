/*
 * Runs the page that starts a new game or continues a saved one. At start it shows the new game
 * options, fills the slot list if there are saves and prepares the difficulty button. Both ways
 * into the game first store their choices in the shared game controller and then start the same
 * loading routine, so the game scene finds the choices when it starts.
 */
#include "shell/menus/PlayMenuGroup.h"

#include "engine/data/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/PushButton.h"
#include "shell/game/GameConroller.h"
#include "shell/saves/SaveManager.h"
#include "shell/ui/SwitchableButton.h"

namespace hg {

void PlayMenuGroup::Describe(Type<PlayMenuGroup>& type) {
    type.Base<UIGroup>();
    type.Field("loadingGroup", &PlayMenuGroup::loadingGroup);
    type.Field("continueButton", &PlayMenuGroup::continueButton);
    type.Field("diffusityButton", &PlayMenuGroup::diffusityButton);
    type.Field("gameGroup", &PlayMenuGroup::gameGroup);
    type.Field("loadGroup", &PlayMenuGroup::loadGroup);
    type.Field("itemTemplate", &PlayMenuGroup::itemTemplate);
    type.State("items", &PlayMenuGroup::items);
    type.Field("CurrentDiffusity", &PlayMenuGroup::CurrentDiffusity);
    type.Operation("SetGameGroup", &PlayMenuGroup::SetGameGroup);
    type.Operation("RebuildSaves", &PlayMenuGroup::RebuildSaves);
    type.Operation("BeginNewGame", &PlayMenuGroup::BeginNewGame);
}

bool PlayMenuGroup::HasSaves() {
    return !SaveManager::Slots().empty();
}

void PlayMenuGroup::SetGameGroup(bool value) const {
    // The two groups are opposites, so exactly one of them is shown after each call.
    gameGroup->SetIsVisibled(value);
    loadGroup->SetIsVisibled(!value);
}

void PlayMenuGroup::RebuildSaves() {
    itemTemplate->Rebuild(items, {this, &PlayMenuGroup::ContinueGame});
}

void PlayMenuGroup::BeginNewGame() {
    // The old slots go before the scene loads, so the new game's first save starts an empty list.
    SaveManager::ClearSaves();
    GameConroller::SetIsNewGame(true);
    GameConroller::SetCurrentDiffusity(CurrentDiffusity);
    StartRoutine(LoadGameScene());
}

// The handover marks the game as not new, which makes the game scene load the slot instead of
// saving a fresh one.
void PlayMenuGroup::ContinueGame(const SaveSlot& slot) {
    HandOver(slot);
    StartRoutine(LoadGameScene());
}

void PlayMenuGroup::OnStart() {
    SetGameGroup(true);
    SetUpSlots();
    SetUpDifficulty();
}

void PlayMenuGroup::SetUpSlots() {
    const bool hasSaves = HasSaves();
    // Without saves the button stays disabled, and the early return leaves it without a listener
    // and the list unbuilt.
    continueButton->SetInteractable(hasSaves);
    if (!hasSaves)
        return;
    RebuildSaves();
    continueButton->OnClick.AddListener({this, [this] { SetGameGroup(false); }});
}

void PlayMenuGroup::SetUpDifficulty() {
    diffusityButton->SetValuesUpTo(ComplicationType::Death);
    // The listener copies the button's value into `CurrentDiffusity`, the one that `BeginNewGame`
    // hands on.
    diffusityButton->Button().OnClick.AddListener({this, &PlayMenuGroup::OnDifficultySwitched});
    // The name is otherwise updated only by a click, so the starting difficulty has to be shown
    // here.
    ShowDifficultyName();
}

void PlayMenuGroup::OnDifficultySwitched() {
    CurrentDiffusity = static_cast<ComplicationType>(diffusityButton->GetCurrentValue());
    ShowDifficultyName();
}

void PlayMenuGroup::ShowDifficultyName() const {
    diffusityButton->SetDescription(std::string(NameOf(CurrentDiffusity)));
}

Routine PlayMenuGroup::LoadGameScene() {
    // Shown before the load begins, so that it covers the whole wait.
    loadingGroup->SetIsVisibled(true);
    Scenes::LoadAsync(GameConroller::GameSceneName);
    // Checks once a frame and gives control back in between, so the loading view can go on being
    // drawn.
    while (Scenes::IsLoading())
        co_await Wait::NextFrame();

    // The menu is still here, so the load has failed.
    loadingGroup->SetIsVisibled(false);
}

}  // namespace hg

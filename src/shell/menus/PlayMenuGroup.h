#pragma once

#include "engine/time/Routine.h"
#include "shell/menus/LoadButtonUI.h"
#include "shell/ui/UIGroup.h"

namespace hg {

class PushButton;
class SwitchableButton;

/// Starts a new game at a chosen difficulty, or continues a slot.
class PlayMenuGroup final : public UIGroup {
public:
    static void Describe(Type<PlayMenuGroup>& type);

    static bool HasSaves();

    /// Shows the options of a new game, or with false the list of slots.
    void SetGameGroup(bool value) const;
    void RebuildSaves();

    /// Deletes every slot.
    void BeginNewGame();
    void ContinueGame(const SaveSlot& slot);

    ComplicationType CurrentDiffusity = ComplicationType::Ghost;

private:
    void OnStart() override;
    void SetUpSlots();
    void SetUpDifficulty();
    void OnDifficultySwitched();
    void ShowDifficultyName() const;
    Routine LoadGameScene();

    Ref<UIGroup> loadingGroup;
    Ref<PushButton> continueButton;
    Ref<SwitchableButton> diffusityButton;
    Ref<UIGroup> gameGroup;
    Ref<UIGroup> loadGroup;
    Ref<LoadButtonUI> itemTemplate;
    LoadButtonUI::List items;
};

}  // namespace hg

/*
 * Runs the pause menu and its tabs for saves, settings and the store. Showing or hiding the menu
 * is the central step: it pauses or resumes the game, refreshes the slot list and holds or frees
 * the player and the cursor. Escape and the described operations lead there, and so does loading a
 * slot, which hides the parent. The settings tab can step aside for editing the touch layout.
 */
#include "shell/menus/PauseMenu.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "framework/core/entity/Player.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"
#include "shell/saves/DataHandler.h"
#include "shell/settings/ControllPanel.h"
#include "shell/settings/SettingUITab.h"

namespace hg {

void PauseSavingGroup::Describe(Type<PauseSavingGroup>& type) {
    type.Base<UIGroup>();
    type.Field("itemTemplate", &PauseSavingGroup::itemTemplate);
    type.State("items", &PauseSavingGroup::items);
    type.Operation("Rebuild", &PauseSavingGroup::Rebuild);
}

void PauseSavingGroup::Rebuild() {
    itemTemplate->Rebuild(items, {this, &PauseSavingGroup::Load});
}

void PauseSavingGroup::Load(const SaveSlot& slot) const {
    // Into a fresh scene: this one cannot get back the keys, triggers and props destroyed since the save.
    if (DataHandler::EnabledSaving) {
        // The handover must come first, because the new scene reads the slot's name from the game
        // controller.
        HandOver(slot);
        GameConroller::LoadGame();
    }
    // Also done while saving is off, when a click on a slot just closes the menu. With a pause
    // menu as parent this ends the pause too.
    if (Parent)
        Parent->SetIsVisibled(false);
}

void PauseSettingsGroup::Describe(Type<PauseSettingsGroup>& type) {
    type.Base<UIGroup>();
    type.Field("values", &PauseSettingsGroup::values);
    type.Operation("SetEditMode", &PauseSettingsGroup::SetEditMode);
}

Ref<PauseMenu> PauseSettingsGroup::pause() const {
    return Parent.As<PauseMenu>();
}

// While editing, the menu's object is switched off so that the touch controls can be reached, and
// the view stays locked. Without a pause menu as parent, only the view lock changes.
void PauseSettingsGroup::SetEditMode(bool value) const {
    if (const Ref<PauseMenu> menu = pause()) {
        mobileControllsPanel->SetEditMode(value);
        menu->Object().SetActive(!value);
    }
    player->ViewLocked.Set(value);
}

void PauseSettingsGroup::OnCreate() {
    // The panel may be inactive until it is needed, so inactive objects are searched too.
    mobileControllsPanel = Find::First<ControllPanel>(Inactive::Include);
    player = Find::First<Player>();
}

void PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Base<UIGroup>();
    type.Field("storeGroup", &PauseMenu::storeGroup);
    type.Field("saveGroup", &PauseMenu::saveGroup);
    type.Field("settingsGroup", &PauseMenu::settingsGroup);
    type.Operation("SetPauseMenu", &PauseMenu::SetPauseMenu);
    type.Operation("SetSavingMenu", &PauseMenu::SetSavingMenu);
    type.Operation("SetStoreMenu", &PauseMenu::SetStoreMenu);
    type.Operation("SetSettingMenu", &PauseMenu::SetSettingMenu);
    type.Operation("GoToMenu", &PauseMenu::GoToMenu);
}

void PauseMenu::SetIsVisibled(bool value) {
    UIGroup::SetIsVisibled(value);
    GameCoreController::SetPause(value);
    saveGroup->Rebuild();
    if (player && !player->LockedByGame.Get())
        HoldPlayer(value);
    // Kept outside the check of the player, so that a cursor taken on opening is given back even
    // if the game has locked the player since.
    if (!value)
        m_cursor.Release();
}

void PauseMenu::SetPauseMenu(bool value) {
    saveGroup->Rebuild();
    SetIsVisibled(value);
}

void PauseMenu::GoToMenu() const {
    GameConroller::LoadMenu();
}

void PauseMenu::OnStart() {
    player = Find::First<Player>();
}

void PauseMenu::OnFrame() {
    // The search is repeated until it succeeds, since the player may appear later than this menu.
    if (!player)
        player = Find::First<Player>();
    if (player && !player->MobileController && Input::WasPressed(Key::Escape))
        SetIsVisibled(!IsVisibled());
}

void PauseMenu::ShowOnly(const UIGroup& tab) const {
    // The list type is spelled out because the three pointers differ in type. As `UIGroup`
    // pointers they can be compared with the address of `tab`, which leaves exactly one tab shown.
    for (UIGroup* each : std::initializer_list<UIGroup*>{&*saveGroup, &*storeGroup, &*settingsGroup})
        each->SetIsVisibled(each == &tab);
}

// A touch player is only paused; any other also gets a free cursor and a locked view. The cursor
// is given back in `SetIsVisibled`, not here.
void PauseMenu::HoldPlayer(bool value) {
    if (!player->MobileController) {
        if (value)
            m_cursor.Take();
        player->ViewLocked.Set(value);
    }
    player->Paused.Set(value);
}

}  // namespace hg

#pragma once

#include "shell/menus/LoadButtonUI.h"
#include "shell/ui/DesktopCursor.h"
#include "shell/ui/UIGroup.h"

namespace hg {

class ControllPanel;
class PauseMenu;
class Player;
class SettingUITab;

class PauseStoreGroup final : public UIGroup {};

/// The pause menu's list of slots.
class PauseSavingGroup final : public UIGroup {
public:
    static void Describe(Type<PauseSavingGroup>& type);

    void Rebuild();

private:
    void Load(const SaveSlot& slot) const;

    Ref<LoadButtonUI> itemTemplate;
    LoadButtonUI::List items;
};

/// The pause menu's settings, and the way into the editor of the touch layout.
class PauseSettingsGroup final : public UIGroup {
public:
    static void Describe(Type<PauseSettingsGroup>& type);

    /// Empty unless the parent is a pause menu.
    Ref<PauseMenu> pause() const;
    void SetEditMode(bool value) const;

private:
    void OnCreate() override;

    Ref<SettingUITab> values;
    Ref<ControllPanel> mobileControllsPanel;
    Ref<Player> player;
};

/// Pauses the game while it is shown. Escape opens and closes it; a touch player has a button.
class PauseMenu final : public UIGroup {
public:
    static void Describe(Type<PauseMenu>& type);

    /// While the game holds the player (`LockedByGame`), the cursor and the player's values are left alone.
    void SetIsVisibled(bool value) override;
    void SetPauseMenu(bool value);

    void SetSavingMenu() const { ShowOnly(*saveGroup); }
    void SetStoreMenu() const { ShowOnly(*storeGroup); }
    void SetSettingMenu() const { ShowOnly(*settingsGroup); }
    void GoToMenu() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowOnly(const UIGroup& tab) const;
    void HoldPlayer(bool value);

    Ref<PauseStoreGroup> storeGroup;
    Ref<PauseSavingGroup> saveGroup;
    Ref<PauseSettingsGroup> settingsGroup;
    Ref<Player> player;
    CursorHold m_cursor;
};

}  // namespace hg

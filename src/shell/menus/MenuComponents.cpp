/*
 * Registers the components of the main, play and pause menus and of the version label, one call
 * for each type.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/menus/MainMenuGroup.h"
#include "shell/menus/PauseMenu.h"
#include "shell/menus/PlayMenuGroup.h"
#include "shell/menus/VersionText.h"

namespace hg {

void RegisterMenuComponents() {
    ComponentTypes::Register<MainMenuGroup>();
    ComponentTypes::Register<SettingsMenuGroup>();
    ComponentTypes::Register<AboutUsGroup>();
    ComponentTypes::Register<PrivatePolicityGroup>();
    ComponentTypes::Register<LanguageGroup>();
    ComponentTypes::Register<PlayMenuGroup>();
    // Needed by two lists of slots, in the play menu and in the pause menu, which both fill
    // themselves with copies of such a button.
    ComponentTypes::Register<LoadButtonUI>();
    ComponentTypes::Register<PauseMenu>();
    ComponentTypes::Register<PauseSavingGroup>();
    ComponentTypes::Register<PauseSettingsGroup>();
    ComponentTypes::Register<PauseStoreGroup>();
    ComponentTypes::Register<VersionText>();
}

}  // namespace hg

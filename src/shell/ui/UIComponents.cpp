/*
 * Registers the component types of the shared interface: the plain group, the popups and their
 * manager, the special buttons and the switch for touch controls. `UIGroup` and `Popup` can
 * therefore be used as they are.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/ui/AdvancedButton.h"
#include "shell/ui/GameUIManager.h"
#include "shell/ui/SwitchableButton.h"
#include "shell/ui/TouchOnly.h"

namespace hg {

void RegisterUIComponents() {
    ComponentTypes::Register<UIGroup>();
    ComponentTypes::Register<Popup>();
    ComponentTypes::Register<GamePopup>();
    ComponentTypes::Register<GameUIManager>();
    ComponentTypes::Register<AdvancedButton>();
    ComponentTypes::Register<SwitchableButton>();
    ComponentTypes::Register<TouchOnly>();
}

}  // namespace hg

/*
 * Registers the component classes of the HUD with ComponentTypes, in one call for each folder of
 * the headers above: frame, displays, crosshair, slots and wheel. A new HUD component needs both
 * its header and a place in one of these lists.
 */
#include "engine/scene/ComponentType.h"
#include "framework/FrameworkComponents.h"
#include "framework/hud/crosshair/CrosshairManager.h"
#include "framework/hud/crosshair/DamageGUI.h"
#include "framework/hud/crosshair/DynamicCrosshair.h"
#include "framework/hud/displays/HealsDisplayer.h"
#include "framework/hud/displays/InteractionInterface.h"
#include "framework/hud/displays/PlayerVitalsGUI.h"
#include "framework/hud/displays/RadiationDisplayer.h"
#include "framework/hud/displays/WeaponPropertiesDisplayer.h"
#include "framework/hud/frame/MessageDisplayer.h"
#include "framework/hud/frame/Panel.h"
#include "framework/hud/frame/PauseMenu.h"
#include "framework/hud/frame/ScreenFader.h"
#include "framework/hud/frame/SubtitlesUI.h"
#include "framework/hud/frame/UIManager.h"
#include "framework/hud/slots/ItemContainerInterface.h"
#include "framework/hud/slots/SlotGroup.h"
#include "framework/hud/wheel/ItemWheel.h"

namespace hg {

void RegisterHudComponents() {
    using ComponentTypes::Register;
    Register<MessageDisplayer, Panel, ScreenFader, SubtitlesUI, UIManager, UserInterface::PauseMenu>();

    Register<HealsDisplayer, InteractionInterface, PlayerVitalsGUI, RadiationDisplayer, WeaponPropertiesDisplayer>();

    Register<CrosshairManager, DamageGUI, DynamicCrosshair>();

    // ItemSlotInterface and Slot have no include of their own here, nor has UI_WheelSlot below;
    // they come in through other headers, so an include that looks unneeded may be what declares
    // them.
    Register<ItemContainerInterface, ItemSlotInterface, Slot, SlotGroup>();

    Register<ItemWheel, UI_WheelSlot>();
}

}  // namespace hg

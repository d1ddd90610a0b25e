#include "engine/scene/ComponentType.h"
#include "framework/FrameworkComponents.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentManager.h"
#include "framework/equipment/control/EquipmentSelection.h"
#include "framework/equipment/guns/Gun.h"
#include "framework/equipment/item/EquipmentAnimation.h"

namespace hg {

void RegisterEquipmentComponents() {
    ComponentTypes::Register<EquipmentManager, EquipmentSelection, EquipmentHandler>();
    ComponentTypes::Register<EquipmentItem, EquipmentAnimation, Gun>();
}

}  // namespace hg

/*
 * Registers the equipment components with ComponentTypes through a single function, in groups that
 * run from the managers and arms to held items, melee, gun effects, thrown weapons and tools.
 */
#include "engine/scene/ComponentType.h"
#include "framework/FrameworkComponents.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/arms/EquipmentPhysicsHandler.h"
#include "framework/equipment/control/EquipmentManager.h"
#include "framework/equipment/control/EquipmentSelection.h"
#include "framework/equipment/effects/CartridgeObject.h"
#include "framework/equipment/effects/EquipmentCorrector.h"
#include "framework/equipment/effects/GunVisualEffects.h"
#include "framework/equipment/effects/RevolverCyllinderCorrector.h"
#include "framework/equipment/guns/Gun.h"
#include "framework/equipment/guns/WeaponRecoil.h"
#include "framework/equipment/item/EquipmentAnimation.h"
#include "framework/equipment/item/EquipmentPhysics.h"
#include "framework/equipment/melee/MeleeWeapon.h"
#include "framework/equipment/melee/Unarmed.h"
#include "framework/equipment/thrown/LauncherWeapon.h"
#include "framework/equipment/thrown/ShaftedProjectile.h"
#include "framework/equipment/thrown/ThrowingWeapon.h"
#include "framework/equipment/tools/Compass.h"
#include "framework/equipment/tools/EffectAudio.h"
#include "framework/equipment/tools/Firelight.h"
#include "framework/equipment/tools/Flashlight.h"
#include "framework/equipment/tools/HealingItem.h"

namespace hg {

// Types are passed as template arguments, so each name must be declared by the headers above;
// EquipmentItem has no include of its own and arrives through one of the others. A new equipment
// component is added by including its header and naming it in the group it belongs to. The
// function keeps no state and returns nothing, so the grouping serves the reader only.
void RegisterEquipmentComponents() {
    ComponentTypes::Register<EquipmentManager, EquipmentSelection, EquipmentHandler, EquipmentPhysicsHandler>();
    ComponentTypes::Register<EquipmentItem, EquipmentAnimation, EquipmentPhysics, Gun, WeaponRecoil>();
    ComponentTypes::Register<MeleeWeapon, Unarmed>();
    ComponentTypes::Register<GunVisualEffects, CartridgeObject, EquipmentCorrector, RevolverCyllinderCorrector>();
    ComponentTypes::Register<LauncherWeapon, ShaftedProjectile, ThrowingWeapon>();
    ComponentTypes::Register<Compass, EffectAudio, Firelight, Flashlight, HealingItem>();
}

}  // namespace hg

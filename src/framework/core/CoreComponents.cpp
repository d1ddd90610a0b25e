/*
 * Registers the core folder's component types in a single function, with one or two calls for each
 * subfolder. Types are passed as template arguments, so this file has to include a declaration of
 * every one of them. A new component needs its header above and its name in the matching group.
 */
#include "engine/scene/ComponentType.h"
#include "framework/FrameworkComponents.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/core/behaviours/SceneActions.h"
#include "framework/core/behaviours/Zv_DragObject.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/core/camera/PostProcessingManager.h"
#include "framework/core/damage/DebrisFader.h"
#include "framework/core/damage/DestructibleObject.h"
#include "framework/core/damage/Explosion.h"
#include "framework/core/damage/Explosive.h"
#include "framework/core/damage/LingeringFire.h"
#include "framework/core/damage/WaterBarrel.h"
#include "framework/core/entity/Hitbox.h"
#include "framework/core/entity/Player.h"
#include "framework/core/entity/PlayerSpawnPoints.h"
#include "framework/core/game/GameManager.h"
#include "framework/core/game/WorldManager.h"
#include "framework/core/healing/HealsManager.h"
#include "framework/core/healing/RadiationManager.h"
#include "framework/core/input/PlayerInput_Mobile.h"
#include "framework/core/input/PlayerInput_PC.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/core/interaction/PlayerInteraction.h"
#include "framework/core/movement/PlayerFootsteps.h"
#include "framework/core/movement/PlayerMovement.h"
#include "framework/core/movement/RootHeightHandler.h"
#include "framework/core/pooling/PoolingManager.h"
#include "framework/core/sound/AudioUtils.h"
#include "framework/core/surfaces/SurfaceEffect.h"
#include "framework/core/surfaces/SurfaceManager.h"
#include "framework/core/touch/ControllerButton.h"
#include "framework/core/vitals/EntityDeathHandler.h"
#include "framework/core/vitals/PlayerDeath.h"
#include "framework/core/vitals/PlayerVitals.h"

namespace hg {

void RegisterCoreComponents() {
    using ComponentTypes::Register;
    // Only the type is named here; what `LightEffect` offers to data is listed in its own
    // `Describe`.
    Register<ApplicationUtils, DisableAtStart, LightEffect, Zv_DragObject>();

    // `LivingEntity` has no include under its own name, so it has to come in through another of
    // these headers.
    Register<Hitbox, LivingEntity, Player, PlayerSpawnPoints>();

    // The same goes for `EntityVitals` and `GenericVitals`.
    Register<EntityDeathHandler, EntityVitals, GenericVitals, PlayerDeath, PlayerVitals>();

    Register<PlayerFootsteps, PlayerMovement, RootHeightHandler>();

    Register<FirstPersonCamera, MouseLook, PostProcessingManager>();

    Register<DebrisFader, DestructibleObject, Explosion, Explosive, LingeringFire, WaterBarrel>();

    Register<GameManager, WorldManager>();

    Register<HealsManager, RadiationManager>();

    Register<InteractiveObject, PlayerInteraction>();

    // `PoolableObject` also relies on another type's header.
    Register<PoolableObject, PoolingManager>();

    Register<AudioUtils>();

    // Both inputs are registered on every platform; nothing here chooses between them.
    Register<PlayerInput_Mobile, PlayerInput_PC>();

    // `ControllerButton.h` is the only header included from the touch folder. The button is
    // written with its full qualification, since only `Register` is brought in by the using
    // declaration.
    Register<FP_Joystick, Lookpad, Touchpad, UIMobileControlls, Vexmark::UI::Button>();
    Register<ControllerButton, MovableUI>();

    // `SurfaceIdentity` again comes without an include of its own name.
    Register<SurfaceEffect, SurfaceIdentity, SurfaceManager>();
}

}  // namespace hg

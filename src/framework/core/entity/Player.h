#pragma once

#include "framework/core/entity/LivingEntity.h"
#include "framework/core/events/Activity.h"

#include <memory>

namespace hg {

class EquipmentItem;
class FirstPersonCamera;
class PlayerInput;
class RaycastData;
class SaveableItem;

/// The first-person player: what a living entity has, and its input, activities and equipment requests.
class Player final : public LivingEntity {
public:
    static void Describe(Type<Player>& type);

    Ref<FirstPersonCamera> GetCamera() const { return m_Camera; }

    /// Enables the input that `MobileController` asks for, and disables the other.
    void UpdateInput();

    Value<float> MovementSpeedFactor{1.0f};
    Value<float> MoveCycle;  ///< How far the current step has come, 0..1.
    Message<> MoveCycleEnded;

    /// What the interaction ray rests on.
    Value<std::shared_ptr<hg::RaycastData>> RaycastData;
    Value<bool> WantsToInteract;
    Value<bool> ObjectInProximity;  ///< Turning true ends aiming.

    Activity Pause;            ///< Forced on and off by the pause panel.
    Value<bool> ViewLocked;    ///< Input moves and turns nothing.
    Value<bool> Paused;        ///< One of the game's screens is up.
    Value<bool> LockedByGame;  ///< The story or a lock holds the player, and monsters do not strike.

    Value<float> Stamina{FullVital};
    Value<Vector2> MoveInput;
    Value<Vector2> LookInput;
    Value<float> ScrollValue;

    Value<std::shared_ptr<SaveableItem>> EquippedItem;
    Value<Ref<EquipmentItem>> ActiveEquipmentItem;
    Attempt<std::shared_ptr<SaveableItem>, bool> EquipItem;  ///< The flag asks for it at once.
    Attempt<float> DestroyEquippedItem;
    Attempt<std::shared_ptr<SaveableItem>> SwapItems;
    Attempt<std::shared_ptr<SaveableItem>> ItemIsSwappable;
    Attempt<> UseOnce;
    Attempt<> UseContinuously;
    Attempt<> ChangeFireMode;
    Attempt<> ChangeArms;

    Activity Walk;
    Activity Run;
    Activity Crouch;
    Activity Jump;
    Activity Aim;
    Activity Reload;
    Activity Healing;
    Activity AntiradUse;
    Activity Swimming;
    Activity OnLadder;

    /// Touch controls instead of keys and mouse. A change counts from the next respawn.
    bool MobileController = false;
    Ref<PlayerInput> CurrentInput;

private:
    void OnCreate() override;

    Ref<FirstPersonCamera> m_Camera;
};

/// A component that belongs to the player on its own object or above it.
class PlayerComponent : public LivingEntityComponent {
public:
    /// Empty when there is none.
    Ref<Player> GetPlayer() const;

private:
    mutable Ref<Player> m_Player;
};

}  // namespace hg

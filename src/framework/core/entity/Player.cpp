/*
 * Describes the player's state and chooses which of two input components drives it. The choice is
 * made at creation and again on each Respawn message, from the value MobileController has at that
 * moment. Components below the player reach it through PlayerComponent, which searches upwards and
 * keeps what it finds.
 */
#include "framework/core/entity/Player.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/input/PlayerInput_Mobile.h"
#include "framework/core/input/PlayerInput_PC.h"

namespace hg {

void Player::Describe(Type<Player>& type) {
    // Brings in what LivingEntity describes, such as Health, so only the player's own additions
    // follow.
    type.Base<LivingEntity>();
    type.Field("m_Camera", &Player::m_Camera);
    type.Field("MobileController", &Player::MobileController);
    type.State("MovementSpeedFactor", &Player::MovementSpeedFactor);
    type.State("MoveCycle", &Player::MoveCycle);
    type.State("ViewLocked", &Player::ViewLocked);
    type.State("Paused", &Player::Paused);
    type.State("LockedByGame", &Player::LockedByGame);
    type.State("Stamina", &Player::Stamina);
    type.State("MoveInput", &Player::MoveInput);
    type.State("LookInput", &Player::LookInput);
    type.State("Pause", &Player::Pause);
    type.State("Walk", &Player::Walk);
    type.State("Run", &Player::Run);
    type.State("Crouch", &Player::Crouch);
    type.State("Jump", &Player::Jump);
    type.State("Aim", &Player::Aim);
    type.State("Reload", &Player::Reload);
    type.State("Healing", &Player::Healing);
    type.State("AntiradUse", &Player::AntiradUse);
}

void Player::UpdateInput() {
    const Ref<PlayerInput> touch = Object().Get<PlayerInput_Mobile>();
    const Ref<PlayerInput> desktop = Object().Get<PlayerInput_PC>();
    // Either input may be absent. If the chosen one is, the other is still disabled and
    // CurrentInput is left empty.
    if (touch)
        touch->SetEnabled(MobileController);
    if (desktop)
        desktop->SetEnabled(!MobileController);
    CurrentInput = MobileController ? touch : desktop;
}

void Player::OnCreate() {
    UpdateInput();
    // The direct call above serves the first life, and this listener the later ones.
    Respawn.AddListener({this, &Player::UpdateInput});
}

Ref<Player> PlayerComponent::GetPlayer() const {
    // Cached apart from the base class's entity, because only a Player counts here: under another
    // kind of LivingEntity, Entity() finds it while this stays empty and searches again on each
    // call.
    if (!m_Player)
        m_Player = Object().GetInParents<Player>();
    return m_Player;
}

}  // namespace hg

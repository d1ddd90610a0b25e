/*
 * Maps the questions of `PlayerInput` to a button, the stick or a constant. Only the set of
 * controls is checked for null; its buttons, stick and pad are used as they are, so an assigned
 * set has to be complete. Jumping, dropping, fire modes and changing arms have no control here, so
 * this device never asks for them.
 */
#pragma once

#include "framework/core/input/PlayerInput.h"
#include "framework/core/touch/UIMobileControlls.h"

namespace hg {

/// The on-screen controls. Pushing the stick forward beyond 1 runs. Without controls every answer is false or zero.
class PlayerInput_Mobile final : public PlayerInput {
public:
    static void Describe(Type<PlayerInput_Mobile>& type);

    float GetHorizontal() const override { return Stick().x; }
    // The stick reports forward movement on z, not y.
    float GetVertical() const override { return Stick().z; }
    Vector2 GetLookAxis() const override;
    float GetMouseScrool() const override { return 0.0f; }
    bool GetInteract() const override { return _contorlls && _contorlls->iteractButton->clicked; }
    bool IsInteractHeld() const override { return _contorlls && _contorlls->iteractButton->isPressed; }
    bool GetJump() const override { return false; }
    bool GetDrop() const override { return false; }
    bool GetRun() const override { return false; }
    // This is the click, not the held state, because the base flips the stance on every true
    // answer.
    bool GetCrouch() const override { return _contorlls && _contorlls->crouchButton->clicked; }
    bool GetChangeFireMode() const override { return false; }
    bool GetUseEquipment() const override;
    bool GetReloadEquipment() const override { return _contorlls && _contorlls->reloadButton->isPressed; }
    // The base ends the aim on the first false answer, so this reads the button's toggle state and
    // not its click.
    bool GetAim() const override { return _contorlls && _contorlls->aimButton->toggle; }
    bool GetHeal() const override { return _contorlls && _contorlls->healButton->clicked; }
    bool GetAntirad() const override { return _contorlls && _contorlls->antiradButton->clicked; }
    bool GetChangeArms() const override { return false; }
    bool Map() const override { return _contorlls && _contorlls->mapButton->clicked; }
    bool Inventory() const override { return false; }

    /// Shows or hides the aim button.
    void SetVisibleCrosshair(bool visible);

private:
    void OnStart() override;

    Vector3 Stick() const { return _contorlls ? _contorlls->movementJoystick->MoveInput() : Vector3(); }

    Ref<UIMobileControlls> _contorlls;
};

}  // namespace hg

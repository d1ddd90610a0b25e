/*
 * Asks the engine for the keyboard and mouse at each call and keeps nothing itself. Where an
 * action happens once, such as a jump or a change of stance, the press is reported; where it
 * lasts, such as running or aiming, the held state is.
 */
#pragma once

#include "engine/input/Input.h"
#include "framework/core/input/PlayerInput.h"

namespace hg {

/// The keyboard and the mouse. The quoted names are bound in settings/input.json.
class PlayerInput_PC final : public PlayerInput {
public:
    static void Describe(Type<PlayerInput_PC>& type);

    float GetHorizontal() const override { return Input::Axis("Horizontal"); }
    float GetVertical() const override { return Input::Axis("Vertical"); }
    Vector2 GetLookAxis() const override { return {Input::Axis("Mouse X"), Input::Axis("Mouse Y")}; }
    float GetMouseScrool() const override { return Input::Axis("Mouse ScrollWheel"); }
    // Actions read through `Key` are fixed here, so a change to the bindings of the named ones
    // does not move them.
    bool GetInteract() const override { return Input::WasPressed(Key::E); }
    bool IsInteractHeld() const override { return Input::IsHeld(Key::E); }
    bool GetJump() const override { return Input::WasPressed("Jump"); }
    bool GetDrop() const override { return Input::WasPressed("Drop"); }
    bool GetRun() const override { return Input::IsHeld("Run"); }
    // `PlayerInput` flips the stance on each true answer, so the held state would make it
    // alternate every frame.
    bool GetCrouch() const override { return Input::WasPressed("Crouch"); }
    bool GetChangeFireMode() const override { return Input::WasPressed("ChangeFireMode"); }
    // The press asks for a single use; `IsUseEquipmentHeld` covers the frames after it for
    // continuous use.
    bool GetUseEquipment() const override { return Input::WasPressed("UseEquipment"); }
    bool GetReloadEquipment() const override { return Input::WasPressed("ReloadEquipment"); }
    bool GetAim() const override { return Input::IsHeld("Aim"); }
    bool GetHeal() const override { return Input::WasPressed(Key::H); }
    bool GetAntirad() const override { return Input::WasPressed(Key::B); }
    bool GetChangeArms() const override { return Input::WasPressed("ChangeArms"); }
    bool Map() const override { return Input::WasPressed(Key::M); }
    bool Inventory() const override { return Input::WasPressed(Key::Tab); }
    bool IsUseEquipmentHeld() const override { return Input::IsHeld("UseEquipment"); }
    bool IsLentToScreen() const override;
    bool IsPressedBack() const { return Input::WasPressed(Key::Escape); }

private:
    void OnStart() override;
};

}  // namespace hg

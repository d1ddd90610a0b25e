#pragma once

#include "framework/core/entity/Player.h"

namespace hg {

class MouseLook;

/// Turns what the player does with a device into requests on the player's event objects, once a frame.
/// `Player::CurrentInput` is the one that is enabled.
class PlayerInput : public PlayerComponent {
public:
    static void Describe(Type<PlayerInput>& type);

    virtual float GetHorizontal() const = 0;
    virtual float GetVertical() const = 0;
    virtual Vector2 GetLookAxis() const = 0;
    virtual float GetMouseScrool() const = 0;
    virtual bool GetInteract() const = 0;
    virtual bool GetJump() const = 0;
    virtual bool GetDrop() const = 0;
    virtual bool GetRun() const = 0;
    virtual bool GetCrouch() const = 0;
    virtual bool GetChangeFireMode() const = 0;
    virtual bool GetUseEquipment() const = 0;
    virtual bool GetReloadEquipment() const = 0;
    virtual bool GetAim() const = 0;
    virtual bool GetHeal() const = 0;
    virtual bool GetAntirad() const = 0;
    virtual bool GetChangeArms() const = 0;
    virtual bool Map() const = 0;
    virtual bool Inventory() const = 0;

    /// For a device whose `GetUseEquipment` reports only the press: whether the button is still down.
    virtual bool IsUseEquipmentHeld() const { return false; }

    /// `GetInteract` reports only the press, and a swap needs the control to be held.
    virtual bool IsInteractHeld() const = 0;

    /// Whether the device is working a screen, and so must not also turn the view or fire.
    virtual bool IsLentToScreen() const { return false; }

protected:
    /// A device that sets itself up before the first frame calls this first.
    void OnStart() override;

private:
    void OnFrame() override;

    void ReadControls(Player& player);
    void DropHeldItem(Player& player) const;
    void UpdateRun(Player& player) const;
    void UpdateCrouch(Player& player) const;
    void UpdateUse(Player& player);
    void UseOnce(Player& player);
    void UpdateAim(Player& player) const;
    void ReadDebugKeys(Player& player) const;

    Ref<MouseLook> _mouseLook;                ///< The view that this input turns.
    bool m_DebugKeys = false;                 ///< K hurts the player, and L takes radiation away.
    bool m_EquipmentCanBeUsed = false;        ///< A tap came too early, and is being tried again.
    float m_NextTimeUseAutomatically = 0.0f;  ///< The game time at which that tap is forgotten.
};

}  // namespace hg

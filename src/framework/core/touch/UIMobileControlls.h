/*
 * Gives other code one place from which to reach each touch control. The main group is private, so
 * its visibility is changed through `SetVisible`.
 */
#pragma once

#include "framework/core/touch/Button.h"
#include "framework/core/touch/FP_Joystick.h"
#include "framework/core/touch/Touchpad.h"

namespace hg {

/// Holds the on-screen controls, and shows or hides them together.
class UIMobileControlls final : public Component {
public:
    static void Describe(Type<UIMobileControlls>& type);

    void SetVisible(bool value);

    Ref<FP_Joystick> movementJoystick;
    Ref<Lookpad> lookpad;
    Ref<Vexmark::UI::Button> crouchButton;
    Ref<Vexmark::UI::Button> iteractButton;
    Ref<Vexmark::UI::Button> healButton;
    Ref<Vexmark::UI::Button> antiradButton;
    Ref<Vexmark::UI::Button> reloadButton;
    Ref<Vexmark::UI::Button> shotButton;
    Ref<Vexmark::UI::Button> aimButton;
    Ref<Vexmark::UI::Button> mapButton;
    // `SetVisible` writes this group's alpha too, so a value set from elsewhere lasts only until
    // its next call.
    Ref<ElementGroup> crosshairGroup;

private:
    Ref<ElementGroup> _group;
};

}  // namespace hg

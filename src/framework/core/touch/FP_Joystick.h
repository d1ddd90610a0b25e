#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace hg {

struct AlphaControll {
    static void Describe(Type<AlphaControll>& type);

    float idleAlpha = 0.5f;
    float pressedAlpha = 1.0f;
};

/// The stick that moves the player. Its knob follows a finger as far as the rim, and springs back when let go.
/// It needs an `ElementGroup` beside it.
class FP_Joystick final : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<FP_Joystick>& type);

    /// Where the knob is; the rim is at a length of 1.
    Vector2 Coordinates() const;

    /// Sideways in x and forward in z, each through the curve.
    Vector3 MoveInput() const;

    bool IsPressed() const { return pressed; }

    /// A stick that is not enabled is hidden and takes no finger, from the next physics step on.
    void Enable(bool enabled) { isEnabled = enabled; }

    Ref<Element> stick;
    float returnRate = 15.0f;  ///< For each second.
    float dragRadius = 65.0f;  ///< Canvas units.
    Curve reactionByDistance;  ///< The amount of movement, never negative, for a coordinate from -1 to 1.
    AlphaControll colorAlpha;

    Event<FP_Joystick&, Vector2> OnStartJoystickMovement;
    Event<FP_Joystick&, Vector2> OnJoystickMovement;
    Event<FP_Joystick&> OnEndJoystickMovement;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void MoveKnobTo(Vector2 screenPoint);
    void SpringBack();
    void ShowState();

    bool _returnHandle = false;
    bool pressed = false;
    bool isEnabled = true;
    Vector3 globalStickPos;  ///< Where the finger put the knob, before the rim held it back.
    Vector2 stickOffset;     ///< The knob's offset from the centre after the last press or drag.
    Ref<ElementGroup> canvasGroup;
};

}  // namespace hg

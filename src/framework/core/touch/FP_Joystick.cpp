/*
 * Turns a finger on the screen into a movement vector. Pointer events put the knob under the
 * finger, held within the rim, and raise the start, move and end events. `Coordinates` and
 * `MoveInput` are worked out from the knob's present position, so after a release they fade out
 * with it instead of dropping to zero at once. The physics step drives that return and passes the
 * pressed and enabled state on to the element group.
 */
#include "framework/core/touch/FP_Joystick.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"

#include <limits>

namespace hg {

void AlphaControll::Describe(Type<AlphaControll>& type) {
    type.Field("idleAlpha", &AlphaControll::idleAlpha);
    type.Field("pressedAlpha", &AlphaControll::pressedAlpha);
}

void FP_Joystick::Describe(Type<FP_Joystick>& type) {
    type.Field("stick", &FP_Joystick::stick);
    type.Field("returnRate", &FP_Joystick::returnRate);
    type.Field("dragRadius", &FP_Joystick::dragRadius);
    type.Field("reactionByDistance", &FP_Joystick::reactionByDistance);
    type.Field("colorAlpha", &FP_Joystick::colorAlpha);
    type.State("Coordinates", &FP_Joystick::Coordinates);
    type.State("IsPressed", &FP_Joystick::IsPressed);
    type.Operation("Enable", &FP_Joystick::Enable);
}

// With a radius of 65, an offset of (32.5, 0) gives (0.5, 0), and one of (0, 130) gives (0, 1). A
// radius of 0 takes the second branch, so nothing is divided by it.
Vector2 FP_Joystick::Coordinates() const {
    const Vector2 offset = stick->Position();
    return Length(offset) < dragRadius ? offset / dragRadius : Normalized(offset);
}

Vector3 FP_Joystick::MoveInput() const {
    const auto react = [this](float coordinate) { return reactionByDistance.Evaluate(coordinate) * Sign(coordinate); };
    const Vector2 coordinates = Coordinates();
    return {react(coordinates.x), 0.0f, react(coordinates.y)};
}

void FP_Joystick::OnStart() {
    canvasGroup = Object().Get<ElementGroup>();
    // Lets the first physics steps centre a knob that the scene has placed off the middle.
    _returnHandle = true;
    Element::Of(Object()).SetPivot(Vector2(0.5f));
    stick->GetTransform().SetParent(GetTransform());
}

void FP_Joystick::OnPhysicsStep() {
    if (_returnHandle)
        SpringBack();
    ShowState();
}

void FP_Joystick::OnPointerDown(const PointerEvent& event) {
    // Keeps a second press from raising the start event again during a hold.
    if (pressed)
        return;
    _returnHandle = false;
    pressed = true;
    MoveKnobTo(event.Position);
    OnStartJoystickMovement.Raise(*this, Coordinates());
}

void FP_Joystick::OnDrag(const PointerEvent& event) {
    MoveKnobTo(event.Position);
    OnJoystickMovement.Raise(*this, Coordinates());
}

void FP_Joystick::OnPointerUp(const PointerEvent&) {
    _returnHandle = true;
    pressed = false;
    OnEndJoystickMovement.Raise(*this);
}

// The finger is given in screen space and the rim in the knob's own offset, so the position is set
// first, read back as an offset and then shortened. 100 units to the right become 65.
void FP_Joystick::MoveKnobTo(Vector2 screenPoint) {
    globalStickPos = Vector3(screenPoint, 0.0f);
    stick->GetTransform().SetPosition(globalStickPos);
    stickOffset = ClampLength(stick->Position(), dragRadius);
    stick->SetPosition(stickOffset);
}

// Each step takes off a share of what is left: at a rate of 15 and a delta of 0.02 that is 0.3, so
// 65 goes to 45.5 and then to 31.85. The product of rate and delta must stay below 1, or the knob
// swings past the centre.
void FP_Joystick::SpringBack() {
    const Vector2 offset = stick->Position();
    if (Length(offset) > std::numeric_limits<float>::epsilon())
        stick->SetPosition(offset - offset * returnRate * Time::Delta());
    else
        _returnHandle = false;
}

void FP_Joystick::ShowState() {
    const float alpha = pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
    canvasGroup->SetAlpha(isEnabled ? alpha : 0.0f);
    canvasGroup->SetBlocksInput(isEnabled);
    canvasGroup->SetInteractable(isEnabled);
}

}  // namespace hg

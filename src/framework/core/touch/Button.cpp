/*
 * Turns pointer events into a button state that other code can poll. The handlers only note where
 * the finger is and start the press and release routines; OnFrame then works out the speed of the
 * drag, sets the alpha and moves a dynamic button.
 */
#include "framework/core/touch/Button.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/core/input/InputPriority.h"

namespace hg::Vexmark::UI {

void Button::Describe(Type<Button>& type) {
    type.Priority(TouchControlPriority);
    type.Field("defaultAlpha", &Button::defaultAlpha);
    type.Field("activeAlpha", &Button::activeAlpha);
    type.Field("Interactable", &Button::Interactable);
    type.Field("Dynamic", &Button::Dynamic);
    type.Field("CanBeHold", &Button::CanBeHold);
    type.Field("onClick", &Button::onClick);
    type.Field("onReset", &Button::onReset);
    type.Field("Sensetive", &Button::Sensetive);
    type.State("isPressed", &Button::isPressed);
    type.State("toggle", &Button::toggle);
}

Vector2 Button::MoveInput() const {
    return touchInput * Time::Delta() * Sensetive;
}

void Button::OnStart() {
    canvasGroup = Object().Get<ElementGroup>();
    canvasGroup->SetAlpha(defaultAlpha);
    rect = Element::Of(Object());
    // A dynamic button returns to the place it had at this moment, even if it is moved afterwards.
    defaultPos = rect->Position();

    eventTrigger = Object().Get<PointerHooks>();
    eventTrigger->Down.AddListener({this, &Button::OnPointerDown});
    eventTrigger->Drag.AddListener({this, &Button::OnDrag});
    eventTrigger->Up.AddListener({this, &Button::OnPointerUp});
}

void Button::OnFrame() {
    // Without the check, a paused game would divide by zero. A finger that moves 12 pixels in 0.02
    // seconds gives 600, which MoveInput turns into 600 * 0.02 * 0.5 = 6.
    touchInput = Time::Delta() > 0.0f ? (dragInput - prevDelta) / Time::Delta() : Vector2();
    prevDelta = dragInput;
    ShowState();
    if (Dynamic)
        FollowFinger();
}

void Button::OnDisable() {
    // Hiding the button stops the routines that would have ended these pulses.
    clicked = false;
    released = false;
}

void Button::OnPointerDown(const PointerEvent& event) {
    isPressed = true;
    toggle = !toggle;
    // Both start at the press, so the jump from the previous touch does not count as a drag.
    prevDelta = event.Position;
    dragInput = event.Position;
    StartRoutine(WasClicked());
}

void Button::OnDrag(const PointerEvent& event) {
    dragInput = event.Position;
}

void Button::OnPointerUp(const PointerEvent&) {
    touchInput = {};
    isPressed = false;
    StartRoutine(WasReleased());
}

Routine Button::WasClicked() {
    onClick.Invoke();
    // A listener of onClick may have hidden the button. Raising the flag then would leave it up,
    // as the rest of the routine would not run to clear it.
    clicked = IsRunning();
    co_await Wait::EndOfFrame();
    clicked = false;
}

Routine Button::WasReleased() {
    onReset.Invoke();
    released = IsRunning();
    co_await Wait::EndOfFrame();
    released = false;
}

void Button::ShowState() {
    // A pressed button that is not Interactable matches neither branch and keeps the alpha it has.
    if (!isPressed && !(CanBeHold && toggle))
        canvasGroup->SetAlpha(defaultAlpha);
    else if (Interactable)
        canvasGroup->SetAlpha(activeAlpha);
}

void Button::FollowFinger() {
    if (isPressed) {
        targetPos = dragInput;
        // Set anew in each frame of the press, so the button stays under the finger.
        GetTransform().SetPosition(Vector3(targetPos, 0.0f));
    } else if (rect->Position() != defaultPos) {
        rect->SetPosition(defaultPos);
    }
}

}  // namespace hg::Vexmark::UI

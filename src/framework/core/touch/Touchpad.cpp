/*
 * Follows one finger by its index, using the global gesture events instead of the pointer events
 * of the element. A finger that lands inside the rectangle is claimed, and each frame its movement
 * is looked up afresh until it lifts or can't be found. `Lookpad` scales that movement for the
 * view.
 */
#include "framework/core/touch/Touchpad.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Element.h"
#include "framework/core/input/InputPriority.h"

namespace hg {

void Touchpad::Describe(Type<Touchpad>& type) {
    type.Priority(TouchControlPriority);
    type.State("FingerID", &Touchpad::FingerID);
    type.State("IsPressed", &Touchpad::IsPressed);
}

void Touchpad::OnStart() {
    Gestures::FingerDown().AddListener({this, &Touchpad::OnFingerDown});
    Gestures::FingerUp().AddListener({this, &Touchpad::OnFingerUp});
}

void Touchpad::OnFrame() {
    // Cleared before the checks, so that a frame without a finger doesn't repeat the last
    // movement.
    Delta = {};
    if (!IsPressed())
        return;
    if (const Finger* finger = Input::FindFinger(FingerID)) {
        Delta = Gestures::ScaledDelta(*finger);
        return;
    }
    // Holding on to a finger that will never be lifted would leave the pad dead.
    Log::Error("Dont have touch with id: {0}", FingerID);
    FingerID = NoFinger;
}

void Touchpad::OnFingerDown(const Finger& finger) {
    // The first test keeps a second finger from taking over the pad.
    if (!IsPressed() && Element::Of(Object()).ScreenRect().Contains(finger.Position))
        FingerID = finger.Index;
}

void Touchpad::OnFingerUp(const Finger& finger) {
    if (finger.Index == FingerID)
        FingerID = NoFinger;
}

void Lookpad::Describe(Type<Lookpad>& type) {
    type.Base<Touchpad>();
    type.Field("UseDeltaTime", &Lookpad::UseDeltaTime);
    type.Field("Sensetive", &Lookpad::Sensetive);
}

// A movement of 10 at a frame time of 0.02 and a sensitivity of 0.5 gives 0.1, or 5 without the
// frame time.
Vector2 Lookpad::LookInput() const {
    return Delta * (UseDeltaTime ? Time::Delta() : 1.0f) * Sensetive;
}

}  // namespace hg

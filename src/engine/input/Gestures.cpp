/*
 * Raises an event for each finger that lands or leaves in a frame, and scales finger movement to
 * the reference density.
 */
#include "engine/input/Gestures.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"

namespace hg {

Vector2 Gestures::ScaledDelta(const Finger& finger) {
    // At 400 pixels per inch, 10 pixels count as 10 * 200 / 400 = 5.
    return finger.Delta * (Screen::ReferenceDensity / Screen::Density());
}

void Gestures::AnnounceFingers() const {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.Phase == FingerPhase::Down)
            m_fingerDown.RaiseGuarded(finger);
        else if (finger.IsLeaving())
            m_fingerUp.RaiseGuarded(finger);
    }
}

}  // namespace hg

#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/input/Finger.h"

namespace hg {

/// Follows fingers anywhere on the screen, whatever the interface makes of them. `Input::Fingers` lists them.
class Gestures final : public Service<Gestures> {
public:
    /// Raised at the very start of the frame.
    static Event<Finger>& FingerDown() { return Instance().m_fingerDown; }

    /// Also for a finger that was cancelled.
    static Event<Finger>& FingerUp() { return Instance().m_fingerUp; }

    /// This frame's movement in pixels of the reference density, so a centimetre counts the same on every screen.
    static Vector2 ScaledDelta(const Finger& finger);

    void AnnounceFingers() const;

private:
    Event<Finger> m_fingerDown;
    Event<Finger> m_fingerUp;
};

}  // namespace hg

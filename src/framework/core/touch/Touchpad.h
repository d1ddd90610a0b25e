#pragma once

#include "engine/input/Finger.h"
#include "engine/scene/Component.h"

#include <limits>

namespace hg {

/// An area that claims the first finger to land in it, whatever else lies there, and follows it until it leaves.
class Touchpad : public Component {
public:
    static constexpr int NoFinger = std::numeric_limits<int>::min();

    static void Describe(Type<Touchpad>& type);

    bool IsPressed() const { return FingerID != NoFinger; }

    int FingerID = NoFinger;
    Vector2 Delta;  ///< The finger's movement in this frame, in pixels of the reference density.

private:
    void OnStart() override;
    void OnFrame() override;

    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
};

/// The pad that turns the view.
class Lookpad final : public Touchpad {
public:
    static void Describe(Type<Lookpad>& type);

    Vector2 LookInput() const;

    bool UseDeltaTime = true;  ///< Scales by the frame time, which makes a swipe count for less at a high frame rate.
    float Sensetive = 0.5f;
};

}  // namespace hg

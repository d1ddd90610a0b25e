#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

namespace hg {

/// Deactivates its object a while after it was pushed from its place.
class HideAfterMoving final : public Component {
public:
    static void Describe(Type<HideAfterMoving>& type);

    /// The wait runs on while the game is paused.
    Task<> HideAfterDelay(float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    bool _moved = false;
    Vector3 _startPos;
    float neededDistance = 0.5f;
    float delay = 2.0f;  ///< Seconds.
};

}  // namespace hg

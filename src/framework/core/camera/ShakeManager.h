#pragma once

#include "engine/base/Vector.h"
#include "framework/core/events/Message.h"

namespace hg {

enum class ShakeType { Explosion };

/// Something that shakes whoever is near.
struct ShakeEventData {
    /// 1 at the centre and 0 from the radius on, falling with the square of the distance. Always 0 without a radius.
    float StrengthAt(Vector3 point) const;

    Vector3 Position;
    float Radius = 0.0f;
    float Scale = 0.0f;
    hg::ShakeType ShakeType = hg::ShakeType::Explosion;
};

namespace ShakeManager {

/// Explosions send it; every camera and the player's ears listen.
Message<ShakeEventData>& ShakeEvent();

}  // namespace ShakeManager

}  // namespace hg

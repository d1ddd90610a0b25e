#pragma once

#include "engine/base/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace hg {

class Data;

/// The keys of one animated value. Every kind of value is held in four numbers; a rotation as x, y, z, w.
struct AnimationTrack {
    enum class Easing { Linear, Smooth, Step };
    enum class Kind { Numbers, Rotation, EulerAngles };

    /// Reads "[OBJECT:]Type.Member" and its keys. Throws a `DataError`.
    static AnimationTrack Read(std::string_view address, const Data& data);

    /// Held at the first and the last key. Euler angles come out as a rotation; no rotation is normalised.
    Vector4 Sample(float seconds) const;

    std::string Address;  ///< As in "Jaw:Transform.LocalRotation".
    Kind ValueKind = Kind::Numbers;
    Easing Ease = Easing::Linear;
    bool IsOptional = false;   ///< A rig may lack the object without that being a fault.
    std::vector<float> Times;  ///< Seconds, rising; at least one.
    std::vector<Vector4> Values;
};

/// A number, a switch, a vector or a colour in the form that tracks hold it. Throws a `DataError` for anything else.
Vector4 ReadTrackValue(const Data& data);

/// Of the two quaternions that make one rotation, the one nearer to `other`: blending them takes the short way round.
inline Vector4 OnSideOf(Vector4 rotation, Vector4 other) {
    const Vector4 product = rotation * other;
    return product.x + product.y + product.z + product.w < 0.0f ? -rotation : rotation;
}

}  // namespace hg

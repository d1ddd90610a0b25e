#pragma once

#include "engine/base/Vector.h"

namespace hg {

/// Without its height.
inline Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

inline float FlatDistance(Vector3 a, Vector3 b) {
    return Length(Flat(a - b));
}

/// A level direction turned a quarter to the right.
inline Vector3 RightOf(Vector3 direction) {
    return Cross(Axis::Up, direction);
}

}  // namespace hg

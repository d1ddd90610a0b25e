#pragma once

#include "engine/navigation/bake/BakedMesh.h"

namespace hg {

/// Finds where an agent can stand among triangles, given as three corners each with `Cross(b - a, c - a)` pointing
/// outward. Uses every core. Unusable settings, or a level too large for them, are a `DataError`.
std::unique_ptr<BakedMesh> BakeMesh(const std::vector<Vector3>& corners, const BakeSettings& settings);

}  // namespace hg

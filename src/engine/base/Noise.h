#pragma once

namespace hg {

/// Smooth noise within 0..1, with about one bump per unit and 0.5 at whole coordinates. It depends on nothing but
/// the position; one that is not finite gives 0.5.
float PerlinNoise(float x, float y);

}  // namespace hg

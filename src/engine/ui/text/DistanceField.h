#pragma once

#include "engine/ui/drawing/Sheet.h"

namespace hg {

/// Glyphs are kept as distances to their outlines, which stay sharp at any size and give outlines for nothing.
namespace DistanceField {

inline constexpr int PixelsPerEm = 64;

/// Pixels from the outline at which the field ends, inside and out.
inline constexpr int Reach = 8;

inline constexpr float RangeInEms = 2.0f * Reach / PixelsPerEm;

/// Turns one-channel coverage into distances: 0.5 on the outline and more inside. The result is larger by `Reach`
/// on every side, and by one more pixel that is there only to be filtered with.
Patch FromCoverage(const Patch& coverage);

}  // namespace DistanceField

}  // namespace hg

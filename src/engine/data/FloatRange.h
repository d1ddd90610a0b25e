#pragma once

#include "engine/base/Random.h"

namespace hg {

class Data;

/// The bounds of a value that is left to chance. In data it is `[min, max]`, or one number for both.
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    float Pick(RandomGenerator& random) const { return random.Range(Min, Max); }
};

void FromData(FloatRange& range, const Data& data);
Data ToData(FloatRange range);

}  // namespace hg

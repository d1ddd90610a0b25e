#pragma once

#include "engine/base/Scalar.h"
#include "engine/time/Wait.h"

namespace hg {

/// A wait in scaled time, rounded to the millisecond by which speech is timed.
inline Wait WaitWholeMilliseconds(float seconds) {
    constexpr float MillisecondsPerSecond = 1000.0f;
    return Wait::Milliseconds(RoundToInt(seconds * MillisecondsPerSecond));
}

}  // namespace hg

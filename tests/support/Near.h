#pragma once

#include "engine/base/Vector.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace hg {

/// For EXPECT_TRUE: the vectors lie within a distance of each other.
inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

}  // namespace hg

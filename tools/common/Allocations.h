#pragma once

#include <cstdint>

namespace hg {

/// How often this thread has called `operator new`. Linking this replaces that operator, so the game never does.
std::uint64_t AllocationCount();

}  // namespace hg

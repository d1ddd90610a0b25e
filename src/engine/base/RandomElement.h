#pragma once

#include "engine/base/Random.h"

#include <vector>

namespace hg {

namespace Random {

/// Each is as likely as any other. An empty list throws.
template <class T>
const T& Element(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
}

template <class T>
const T& Element(const std::vector<T>& list, RandomGenerator& generator) {
    return list.at(static_cast<std::size_t>(generator.Range(0, static_cast<int>(list.size()))));
}

}  // namespace Random

}  // namespace hg

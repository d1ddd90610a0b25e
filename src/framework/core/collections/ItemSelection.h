#pragma once

#include "engine/base/Random.h"
#include "engine/data/Context.h"

#include <algorithm>
#include <vector>

namespace hg::ItemSelection {

enum class Method { Random, RandomExcludeLast, Sequence };

void Describe(EnumType<Method>& type);

/// Picks an element, or gives null for an empty list. The caller keeps `last`, the index picked before, for each list.
/// `RandomExcludeLast` reorders the list: it moves the last pick to the front, and draws from the rest, from `random`.
template <class T>
T* Select(std::vector<T>& items, int& last, Method method, RandomGenerator& random) {
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return nullptr;

    if (method == Method::Sequence) {
        last = (last + 1) % count;
    } else if (method == Method::Random) {
        last = random.Range(0, count);
    } else if (method == Method::RandomExcludeLast && count > 1) {
        std::swap(items.front(), items.at(std::clamp(last, 0, count - 1)));
        last = random.Range(1, count);
    } else {
        last = 0;
    }
    return &items.at(last);
}

}  // namespace hg::ItemSelection

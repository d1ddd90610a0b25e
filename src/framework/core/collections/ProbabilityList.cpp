/*
 * Draws an index by weight, by finding where a random number falls among the running sums of the
 * weights.
 */
#include "framework/core/collections/ProbabilityList.h"

#include "engine/base/Random.h"

#include <numeric>
#include <stdexcept>

namespace hg::ProbabilityUtils {

int RandomChoiceFollowingDistribution(const std::vector<float>& weights) {
    if (weights.empty())
        throw std::invalid_argument("there is nothing to choose from");
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    const float draw = Random::Range(0.0f, sums.back());
    // Weights 1, 3 and 6 give the sums 1, 4 and 10, so a draw of 3.5 gives index 1. The last sum
    // is left out of the search, so a draw above all the others ends on the last index and not
    // past it.
    return static_cast<int>(std::lower_bound(sums.begin(), sums.end() - 1, draw) - sums.begin());
}

}  // namespace hg::ProbabilityUtils

#pragma once

#include "engine/data/Context.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace hg {

namespace ProbabilityUtils {

/// An index, drawn in proportion to its weight. An empty list throws.
int RandomChoiceFollowingDistribution(const std::vector<float>& weights);

}  // namespace ProbabilityUtils

/// Items with whole-number weights, given as two lists of the same length.
template <class T>
class ProbabilityList {
public:
    struct ProbabilityElement {
        T Item;
        float Probability = 0.0f;
    };

    static void Describe(Type<ProbabilityList>& type) {
        type.Field("m_Items", &ProbabilityList::m_Items);
        type.Field("m_Probabilities", &ProbabilityList::m_Probabilities);
    }

    int Count() const { return static_cast<int>(m_Items.size()); }

    std::optional<T> GetRandomItem() const {
        if (m_Items.empty())
            return std::nullopt;
        const std::vector<float> weights(m_Probabilities.begin(), m_Probabilities.end());
        return m_Items.at(ProbabilityUtils::RandomChoiceFollowingDistribution(weights));
    }

    /// Draws `count` different items, but never more than half of the list. Says whether it drew any.
    bool GetRandomItems(int count, std::vector<T>& items) const {
        std::vector<ProbabilityElement> candidates;
        candidates.reserve(Count());
        for (int i = 0; i < Count(); ++i)
            candidates.push_back({m_Items[i], static_cast<float>(m_Probabilities.at(i)) / 100.0f});

        items.clear();
        for (int toGo = std::min(count, Count() / 2); toGo > 0; --toGo)
            items.push_back(TakeOne(candidates));
        return !items.empty();
    }

private:
    static T TakeOne(std::vector<ProbabilityElement>& candidates) {
        std::vector<float> weights;
        weights.reserve(candidates.size());
        for (const ProbabilityElement& candidate : candidates)
            weights.push_back(candidate.Probability);
        const auto chosen = candidates.begin() + ProbabilityUtils::RandomChoiceFollowingDistribution(weights);
        T item = std::move(chosen->Item);
        candidates.erase(chosen);
        return item;
    }

    std::vector<T> m_Items;
    std::vector<int> m_Probabilities;
};

}  // namespace hg

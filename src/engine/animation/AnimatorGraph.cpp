/*
 * Finds a graph's parameters and states by name, giving their index or nothing, and tests a
 * parameter's value against a condition's operand.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/base/Log.h"

namespace hg {

// A condition left at its defaults, NotEqual against 0, holds for 1 and fails for 0.
bool AnimatorGraph::Condition::Holds(float value) const {
    switch (Comparison) {
    case Test::Equal: return value == Operand;
    case Test::NotEqual: return value != Operand;
    case Test::Less: return value < Operand;
    case Test::LessOrEqual: return value <= Operand;
    case Test::Greater: return value > Operand;
    case Test::GreaterOrEqual: return value >= Operand;
    }
    return false;
}

template <class Named>
std::optional<std::size_t> AnimatorGraph::Find(const std::vector<Named>& all, std::string_view name,
                                               std::string_view kind) const {
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].Name == name)
            return index;
    }
    // The name is noted as it is logged, so one that is asked for every frame still gives a single
    // line.
    if (!m_reportedNames.contains(name)) {
        m_reportedNames.emplace(name);
        Log::Error("{}: there is no {} '{}'", Location(), kind, name);
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
    return Find(Parameters, name, "parameter");
}

std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const {
    return Find(States, name, "state");
}

}  // namespace hg

#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Ref.h"

#include <optional>
#include <set>

namespace hg {

/// The states of an animator, the transitions between them and the parameters that steer those.
/// docs/engine/animation.md shows how one is written. Parts of it refer to each other by index.
class AnimatorGraph final : public Asset {
public:
    struct Parameter {
        std::string Name;
        float Initial = 0.0f;  ///< Whole numbers, switches and triggers are floats too.
        bool IsTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        bool Holds(float value) const;

        std::size_t Parameter = 0;
        Test Comparison = Test::NotEqual;
        float Operand = 0.0f;
    };

    struct Transition {
        std::size_t To = 0;
        std::vector<Condition> Conditions;
        std::optional<float> ExitTime;  ///< In lengths of the state that is left.
        float Fade = 0.0f;              ///< Seconds.
        bool HasTrigger = false;
    };

    /// A clip, once for the whole graph, with the events that the graph adds to it.
    struct Motion {
        Ref<AnimationClip> Clip;
        std::vector<AnimationEvent> Events;
    };

    struct State {
        std::string Name;
        std::vector<std::size_t> Motions;
        std::vector<float> Thresholds;        ///< The selector's value for each motion, rising.
        std::optional<std::size_t> Selector;  ///< The parameter that picks among the motions.
        bool IsBlended = false;               ///< Otherwise the nearest motion is picked, on entering.
        std::optional<std::size_t> SpeedParameter;
        float Speed = 1.0f;
        bool IsLooping = false;
        bool IsBackward = false;
        std::vector<Transition> Transitions;
    };

    static std::unique_ptr<AnimatorGraph> Load(const std::string& path);

    // A name that is not there is logged, the first time only.
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<Parameter> Parameters;
    std::vector<Motion> Motions;
    std::vector<State> States;  ///< Never empty. An animator begins in the first.
    std::vector<Transition> AnyStateTransitions;

private:
    template <class Named>
    std::optional<std::size_t> Find(const std::vector<Named>& all, std::string_view name, std::string_view kind) const;

    mutable std::set<std::string, std::less<>> m_reportedNames;
};

}  // namespace hg

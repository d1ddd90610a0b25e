#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Rig.h"

namespace hg {

/// A clip to play wherever a graph names another.
struct ClipReplacement {
    static void Describe(Type<ClipReplacement>& type);

    Ref<AnimationClip> Original;
    Ref<AnimationClip> Replacement;  ///< Empty leaves the original.
};

/// Poses its object and those below it by a graph of states. Without a graph every call does nothing; a name that the
/// graph lacks is logged once. Deactivating the object returns it to the first state and clears the triggers.
class Animator final : public AnimationPlayer {
public:
    static void Describe(Type<Animator>& type);

    Ref<AnimatorGraph> Graph() const { return m_graph; }

    /// Starts afresh: the first state, the graph's own clips and initial parameters.
    void SetGraph(const Ref<AnimatorGraph>& graph);

    /// Lasts until the graph is next set. It does not disturb the state.
    void ReplaceClip(const Ref<AnimationClip>& original, const Ref<AnimationClip>& replacement);

    /// A value that is not finite is ignored.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

    /// Cuts to a state, at a point from 0 (its start) to 1 (its end).
    void Play(std::string_view state, float normalizedTime = 0.0f);

    /// During a cross-fade, the state that is fading in. Empty without a graph.
    std::string_view StateName() const;

    /// How often the state has played through: 0.5 is half way, and it counts on past 1.
    float NormalizedTime() const;

private:
    /// A state that has a share in the pose.
    struct Playback {
        const AnimatorGraph::State* State = nullptr;
        Sweep Played{};
        float Opacity = 1.0f;              ///< How far it has faded in over the playbacks before it.
        float Fade = 0.0f;                 ///< Seconds.
        std::optional<float> Selection{};  ///< The selector's value, held unless the state is blended.
    };

    /// One or two clips of a state. Both are null for a state without any.
    struct Mix {
        const BoundClip* Major = nullptr;
        const BoundClip* Minor = nullptr;
        float MinorWeight = 0.0f;
    };

    void OnDisable() override;
    bool Animate(float seconds) override;

    void Restart();
    void BindClips();
    const AnimatorGraph::Transition* DueTransition() const;
    bool IsDue(const AnimatorGraph::Transition& transition) const;
    void Take(const AnimatorGraph::Transition& transition);
    void Advance(Playback& playback, float seconds);
    Mix MixOf(const Playback& playback) const;
    void BlendPose();

    // For hooks, whose texts are strings.
    void PlayFromHook(const std::string& state) { Play(state); }
    void SetTriggerFromHook(const std::string& name) { SetTrigger(name); }

    Ref<AnimatorGraph> m_graph;
    std::vector<ClipReplacement> m_replacements;
    std::vector<float> m_parameters;
    std::vector<Playback> m_playbacks;  ///< The current state is the last.

    // Bound only at the start of `Animate`, so that they stand still whatever an event does.
    Rig m_rig;
    std::vector<BoundClip> m_clips;  ///< One for each motion of the graph.
    bool m_isBound = false;
};

}  // namespace hg

/*
 * Plays a graph of states on an object and blends their clips into one pose. The last playback is
 * the current state; those before it are still being faded over. Animate binds the clips if
 * needed, takes at most one transition, advances the playbacks, blends and applies the pose, and
 * then fires events. Playbacks point into the graph's states, and motions are found in m_clips by
 * index, so both must match the graph. While a graph is set, there is at least one playback.
 */
#include "engine/animation/Animator.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace hg {
namespace {

/// Cross-fades that interrupt each other pile up; beyond this many the oldest is dropped.
constexpr std::size_t MaxPlaybacks = 4;

/// Seconds that a state without a clip counts for.
constexpr float EmptyStateLength = 1.0f;

// A looping state that has played 2.25 times stands at 0.25, or at 0.75 when it runs backward. One
// that does not loop stays at its end.
float PhaseOf(double played, const AnimatorGraph::State& state) {
    const auto phase = static_cast<float>(state.IsLooping ? played - std::floor(played) : std::min(played, 1.0));
    return state.IsBackward ? 1.0f - phase : phase;
}

}  // namespace

void ClipReplacement::Describe(Type<ClipReplacement>& type) {
    type.Field("Original", &ClipReplacement::Original);
    type.Field("Replacement", &ClipReplacement::Replacement);
}

void Animator::Describe(Type<Animator>& type) {
    type.Base<AnimationPlayer>();
    type.Field("Graph", &Animator::Graph, &Animator::SetGraph);
    type.Field("Replacements", &Animator::m_replacements);
    type.State("State", [](const Animator& animator) { return std::string(animator.StateName()); });
    type.State("NormalizedTime", &Animator::NormalizedTime);
    type.Operation("Play", &Animator::PlayFromHook);
    type.Operation("SetTrigger", &Animator::SetTriggerFromHook);
}

void Animator::SetGraph(const Ref<AnimatorGraph>& graph) {
    // Data may name the replacements before the first graph.
    if (m_graph)
        m_replacements.clear();
    m_graph = graph;
    m_isBound = false;
    m_parameters.clear();
    if (!m_graph)
        return;

    // m_parameters runs parallel to the graph's Parameters, so one index serves both.
    for (const AnimatorGraph::Parameter& parameter : m_graph->Parameters)
        m_parameters.push_back(parameter.Initial);
    m_playbacks.reserve(MaxPlaybacks);
    Restart();
    Wake();
}

void Animator::ReplaceClip(const Ref<AnimationClip>& original, const Ref<AnimationClip>& replacement) {
    std::erase_if(m_replacements, [&](const ClipReplacement& earlier) { return earlier.Original == original; });
    m_replacements.push_back({original, replacement});
    // Binding waits for the next Animate, so several replacements in a row cost one binding.
    m_isBound = false;
}

void Animator::SetFloat(std::string_view name, float value) {
    // A value that is not finite could reach Played through the speed and would stay there, since
    // Played adds up.
    if (!m_graph || !IsFinite(value))
        return;
    if (const std::optional<std::size_t> index = m_graph->FindParameter(name))
        m_parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<std::size_t> index = m_graph ? m_graph->FindParameter(name) : std::nullopt;
    return index ? m_parameters[*index] : 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const std::optional<std::size_t> index = m_graph ? m_graph->FindState(state) : std::nullopt;
    if (!index)
        return;
    const double start = IsFinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    // Cuts to the state and drops all fades. Both ends of the span are the start, so the next
    // Advance carries on from there.
    m_playbacks.assign({{.State = &m_graph->States[*index], .Played = {start, start}}});
}

std::string_view Animator::StateName() const {
    return m_graph ? m_playbacks.back().State->Name : std::string_view();
}

float Animator::NormalizedTime() const {
    return m_graph ? static_cast<float>(m_playbacks.back().Played.To) : 0.0f;
}

void Animator::OnDisable() {
    // Switching off only the component keeps its place; an inactive object starts over.
    if (m_graph && !Object().IsActive())
        Restart();
}

// Needs a graph with at least one state, the first being where play begins. Triggers are cleared
// so that an old one cannot fire after the restart; other parameters keep their values.
void Animator::Restart() {
    m_playbacks.assign({{.State = &m_graph->States.front()}});
    for (std::size_t index = 0; index < m_parameters.size(); ++index) {
        if (m_graph->Parameters[index].IsTrigger)
            m_parameters[index] = 0.0f;
    }
}

bool Animator::Animate(float seconds) {
    if (!m_graph)
        return false;
    if (!m_isBound)
        BindClips();

    if (const AnimatorGraph::Transition* transition = DueTransition())
        Take(*transition);
    for (Playback& playback : m_playbacks)
        Advance(playback, seconds);
    // Once the second playback is opaque, nothing of the lowest shows. With opacities 1, 1 and
    // 0.4, the first goes and the other two stay.
    while (m_playbacks.size() > 1 && m_playbacks[1].Opacity >= 1.0f)
        m_playbacks.erase(m_playbacks.begin());
    BlendPose();

    // From here on game code runs, and may change anything.
    const Playback current = m_playbacks.back();
    const BoundClip* clip = MixOf(current).Major;
    m_rig.Apply();
    // Only the heavier clip of the current state fires events; states that are fading out are
    // silent.
    if (clip)
        clip->FireEvents(current.Played, current.State->IsLooping, current.State->IsBackward, *this);
    return true;
}

// Keeps m_clips in the order of the graph's Motions, which MixOf relies on. A replacement entry
// without a clip counts as none.
void Animator::BindClips() {
    m_isBound = true;
    m_clips.clear();
    m_rig.ForgetAddresses();
    for (const AnimatorGraph::Motion& motion : m_graph->Motions) {
        const auto found = std::ranges::find(m_replacements, motion.Clip, &ClipReplacement::Original);
        const bool isReplaced = found != m_replacements.end() && found->Replacement;
        m_clips.push_back(m_rig.Bind(isReplaced ? *found->Replacement : *motion.Clip, Object()));
        m_clips.back().AddEvents(motion.Events, motion.Clip->Length(), Object());
    }
}

// Transitions from any state come before the current state's own, and in each list the first one
// due wins.
const AnimatorGraph::Transition* Animator::DueTransition() const {
    const AnimatorGraph::State* current = m_playbacks.back().State;
    for (const AnimatorGraph::Transition& transition : m_graph->AnyStateTransitions) {
        // Without a trigger to use up, it would restart the state every frame.
        const bool mayEnter = transition.HasTrigger || &m_graph->States[transition.To] != current;
        if (mayEnter && IsDue(transition))
            return &transition;
    }
    for (const AnimatorGraph::Transition& transition : current->Transitions) {
        if (IsDue(transition))
            return &transition;
    }
    return nullptr;
}

bool Animator::IsDue(const AnimatorGraph::Transition& transition) const {
    const Playback& current = m_playbacks.back();
    if (const std::optional<float> exitTime = transition.ExitTime) {
        // Played still holds the previous frame's span, as Advance runs later. With an exit time
        // of 0.75, a state that does not loop may leave at any moment from there on, while a
        // looping one must also have passed it in that span.
        if (current.Played.To < *exitTime || (current.State->IsLooping && !current.Played.Passes(*exitTime, true)))
            return false;
    }
    return std::ranges::all_of(transition.Conditions, [this](const AnimatorGraph::Condition& condition) {
        return condition.Holds(m_parameters[condition.Parameter]);
    });
}

void Animator::Take(const AnimatorGraph::Transition& transition) {
    // Only the transition that is taken uses up its triggers; others stay set for later frames.
    for (const AnimatorGraph::Condition& condition : transition.Conditions) {
        if (m_graph->Parameters[condition.Parameter].IsTrigger)
            m_parameters[condition.Parameter] = 0.0f;
    }
    // The next playback becomes the lowest and fills whatever the newer ones leave uncovered.
    if (m_playbacks.size() == MaxPlaybacks)
        m_playbacks.erase(m_playbacks.begin());
    m_playbacks.push_back({.State = &m_graph->States[transition.To], .Opacity = 0.0f, .Fade = transition.Fade});
}

void Animator::Advance(Playback& playback, float seconds) {
    const AnimatorGraph::State& state = *playback.State;
    // A blended state follows its selector in every frame. Any other chooses on its first Advance
    // and keeps to it, so that a changing parameter does not swap the clip halfway.
    if (state.Selector && (state.IsBlended || !playback.Selection))
        playback.Selection = m_parameters[*state.Selector];

    // Blended clips share one phase, so that their steps fall together.
    const Mix mix = MixOf(playback);
    // Clips of 1 and 2 seconds with a minor weight of 0.25 on the longer give a length of 1.25, so
    // 0.125 seconds at speed 1 advance Played by 0.1.
    const float length = mix.Major ? Lerp(mix.Major->Length, mix.Minor->Length, mix.MinorWeight) : EmptyStateLength;
    const float speed =
        state.Speed * (state.SpeedParameter ? std::max(m_parameters[*state.SpeedParameter], 0.0f) : 1.0f);
    // Each span starts where the last one ended, so exit times and events are tested without gaps.
    playback.Played = {playback.Played.To, playback.Played.To + seconds * speed / length};
    // A fade of 0.25 seconds gains 0.2 in a frame of 0.05. A fade of 0 is opaque at once and
    // avoids the division.
    playback.Opacity = playback.Fade > 0.0f ? Clamp01(playback.Opacity + seconds / playback.Fade) : 1.0f;
}

// Picks the two motions whose thresholds enclose the selection. With thresholds 0, 2 and 6 and a
// selection of 3, the second and third are chosen and the third weighs 0.25; without blending that
// rounds to 0 and the second plays alone. Thresholds must rise, one for each motion. Major is the
// heavier clip, and a state without motions gives a Mix without clips.
Animator::Mix Animator::MixOf(const Playback& playback) const {
    const AnimatorGraph::State& state = *playback.State;
    if (state.Motions.empty())
        return {};

    const float value = playback.Selection.value_or(0.0f);
    std::size_t upper = 0;
    while (upper + 1 < state.Motions.size() && state.Thresholds[upper] < value)
        ++upper;
    const std::size_t lower = upper == 0 ? 0 : upper - 1;
    const float between = InverseLerp(state.Thresholds[lower], state.Thresholds[upper], value);
    const float upperWeight = state.IsBlended ? between : Round(between);

    const BoundClip* lowerClip = &m_clips[state.Motions[lower]];
    const BoundClip* upperClip = &m_clips[state.Motions[upper]];
    return upperWeight > 0.5f ? Mix{upperClip, lowerClip, 1.0f - upperWeight} : Mix{lowerClip, upperClip, upperWeight};
}

void Animator::BlendPose() {
    float uncovered = 1.0f;
    // From the newest down, each playback takes its opacity's share of what is still uncovered,
    // and the lowest takes the rest. Opacities 1, 0.5 and 0.4 give weights 0.3, 0.3 and 0.4, which
    // add up to 1.
    for (std::size_t index = m_playbacks.size(); index-- > 0;) {
        const Playback& playback = m_playbacks[index];
        const float weight = index == 0 ? uncovered : uncovered * playback.Opacity;
        uncovered -= weight;

        const Mix mix = MixOf(playback);
        // A state without clips has already taken its share of the weight, so older playbacks fade
        // out beneath it all the same.
        if (!mix.Major)
            continue;
        const float phase = PhaseOf(playback.Played.To, *playback.State);
        m_rig.Blend(*mix.Major, phase, weight * (1.0f - mix.MinorWeight));
        m_rig.Blend(*mix.Minor, phase, weight * mix.MinorWeight);
    }
}

}  // namespace hg

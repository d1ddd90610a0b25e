/*
 * Builds an AnimatorGraph from its JSON file. The file is first decoded into records that refer to
 * states, parameters and clips by name; GraphReader then turns those names into indices of the
 * graph that it fills. The order of its steps matters, because a name can be looked up only once
 * its list is filled: parameters come first, then the names of the states, then what each state
 * holds. An unknown state or parameter, or a broken rule, throws a DataError.
 */
#include "engine/animation/AnimatorGraph.h"
#include "engine/base/Text.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

using Condition = AnimatorGraph::Condition;

// The records are the graph as it is written, with names where the graph has indices.

struct TransitionRecord {
    static void Describe(Type<TransitionRecord>& type) {
        type.Field("To", &TransitionRecord::To);
        type.Field("When", &TransitionRecord::When);
        type.Field("ExitTime", &TransitionRecord::ExitTime);
        type.Field("Fade", &TransitionRecord::Fade);
    }

    std::string To;
    std::string When;
    // ExitTime and Fade stay empty when the file leaves them out, which ReadTransition tells apart
    // from a written 0.
    std::optional<float> ExitTime;
    std::optional<float> Fade;
};

struct StateRecord {
    static void Describe(Type<StateRecord>& type) {
        type.Field("Clip", &StateRecord::Clip);
        type.Field("Clips", &StateRecord::Clips);
        type.Field("Thresholds", &StateRecord::Thresholds);
        type.Field("BlendBy", &StateRecord::BlendBy);
        type.Field("ChooseBy", &StateRecord::ChooseBy);
        type.Field("Speed", &StateRecord::Speed);
        type.Field("SpeedBy", &StateRecord::SpeedBy);
        type.Field("Loop", &StateRecord::Loop);
        type.Field("Backward", &StateRecord::Backward);
        type.Field("Then", &StateRecord::Then);
        type.Field("Transitions", &StateRecord::Transitions);
    }

    std::string Clip;
    std::vector<std::string> Clips;
    std::vector<float> Thresholds;
    std::string BlendBy;
    std::string ChooseBy;
    float Speed = 1.0f;
    std::string SpeedBy;
    bool Loop = false;
    bool Backward = false;
    // A shorthand for a transition without conditions, which ReadState appends to the list below.
    std::string Then;
    std::vector<TransitionRecord> Transitions;
};

struct GraphRecord {
    static void Describe(Type<GraphRecord>& type) {
        type.Field("type", &GraphRecord::DeclaredType);
        type.Field("Model", &GraphRecord::Model);
        type.Field("Fade", &GraphRecord::Fade);
        type.Field("Parameters", &GraphRecord::Parameters);
        type.Field("States", &GraphRecord::States);
        type.Field("AnyState", &GraphRecord::AnyState);
        type.Field("Events", &GraphRecord::Events);
    }

    std::string DeclaredType;
    std::string Model;
    // Seconds, for each transition that gives no Fade of its own.
    float Fade = 0.15f;
    // The map sorts by name, so the indices of parameters follow that order and not the file's.
    std::map<std::string, Data> Parameters;
    Data States = Data::Record();  ///< Not a map, because the order counts.
    std::vector<TransitionRecord> AnyState;
    std::map<std::string, std::vector<AnimationEvent>> Events;
};

// Unlike AnimatorGraph::Find, this throws for a missing name, so that a misspelt reference stops
// the reading instead of being logged during play. Of equal names the first counts.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& all, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(all, name, &Named::Name);
    if (found == all.end())
        throw DataError(fmt::format("there is no {} '{}'", kind, name));
    return static_cast<std::size_t>(found - all.begin());
}

// The text "trigger" declares a trigger, which starts at 0. A boolean becomes 1 or 0, and other
// values are read as floats.
AnimatorGraph::Parameter ReadParameter(const std::string& name, const Data& initial) {
    if (initial == Data("trigger"))
        return {.Name = name, .IsTrigger = true};
    return {.Name = name, .Initial = initial.IsBool() ? static_cast<float>(initial.AsBool()) : initial.AsFloat()};
}

// Good for one Read, since that appends to the graph's lists. The record and the graph are held by
// reference and must outlive the reader.
class GraphReader {
public:
    GraphReader(const GraphRecord& record, AnimatorGraph& graph) : m_record(record), m_graph(graph) {}

    void Read() {
        for (const auto& [name, initial] : m_record.Parameters)
            m_graph.Parameters.push_back(InField(name, [&] { return ReadParameter(name, initial); }));
        InField("States", [&] { ReadStates(); });
        m_graph.AnyStateTransitions = InField("AnyState", [&] { return ReadTransitions(m_record.AnyState); });
        // The key is resolved just as a state's clip is, so the events land on the motion that the
        // states share. A clip that no state plays gets a motion of its own here.
        for (const auto& [clip, events] : m_record.Events)
            m_graph.Motions[InField("Events", [&] { return MotionOf(clip); })].Events = events;
    }

private:
    void ReadStates() {
        const Data::Record& entries = m_record.States.AsRecord();
        if (entries.empty())
            throw DataError("expected at least one state");
        // All names go in before any state is read, so that a transition can lead to a later
        // state. The list does not grow after that, which keeps the reference passed to ReadState
        // valid.
        for (const DataEntry& entry : entries)
            m_graph.States.push_back({.Name = entry.Key});
        for (std::size_t index = 0; index < entries.size(); ++index)
            InField(entries[index].Key, [&] { ReadState(m_graph.States[index], entries[index].Value); });
    }

    void ReadState(AnimatorGraph::State& state, const Data& data) {
        StateRecord record;
        Codec<StateRecord>::Read(record, data, {});
        if (record.Speed < 0.0f)
            throw DataError("a speed cannot be negative; use Backward");

        ReadMotions(state, record);
        state.Speed = record.Speed;
        state.SpeedParameter = OptionalParameter(record.SpeedBy);
        state.IsLooping = record.Loop;
        state.IsBackward = record.Backward;
        // With Then set to "Idle", the state gets a last transition to Idle that has no condition,
        // so ReadTransition gives it an exit time of 1 and the graph's Fade.
        if (!record.Then.empty())
            record.Transitions.push_back({.To = record.Then});
        state.Transitions = ReadTransitions(record.Transitions);
    }

    // A single Clip comes before the Clips, and the thresholds follow that order. A state may also
    // end up with no motion at all.
    void ReadMotions(AnimatorGraph::State& state, const StateRecord& record) {
        if (!record.Clip.empty())
            state.Motions.push_back(MotionOf(record.Clip));
        for (const std::string& clip : record.Clips)
            state.Motions.push_back(MotionOf(clip));

        state.IsBlended = !record.BlendBy.empty();
        state.Selector = OptionalParameter(state.IsBlended ? record.BlendBy : record.ChooseBy);
        // A selector must be there exactly when there is something to select: two clips without
        // one are refused, and so is a single clip with one.
        if (state.Selector.has_value() != (state.Motions.size() > 1))
            throw DataError("BlendBy or ChooseBy goes with two or more Clips");

        state.Thresholds = record.Thresholds;
        // The loop tests the record's list, because the state's own is no longer empty after the
        // first step. Three clips without Thresholds get 0, 1 and 2, so an integer parameter can
        // pick a clip by its position.
        while (record.Thresholds.empty() && state.Thresholds.size() < state.Motions.size())
            state.Thresholds.push_back(static_cast<float>(state.Thresholds.size()));
        if (state.Thresholds.size() != state.Motions.size() || !std::ranges::is_sorted(state.Thresholds))
            throw DataError("expected rising Thresholds, one for each clip");
    }

    // A bare name means a clip of the graph's Model: with the Model "hero.glb", "Run" loads
    // "hero.glb#Run". A name with a slash, a '#' or the ending ".json" is loaded as it stands.
    // Motions are compared by clip, so a clip that several states use has one index.
    std::size_t MotionOf(const std::string& name) {
        const bool isPath = name.find_first_of("/#") != std::string::npos || name.ends_with(".json");
        const Ref<AnimationClip> clip = Resources::Load<AnimationClip>(isPath ? name : m_record.Model + '#' + name);
        std::vector<AnimatorGraph::Motion>& motions = m_graph.Motions;
        const auto index = std::ranges::find(motions, clip, &AnimatorGraph::Motion::Clip) - motions.begin();
        if (index == std::ssize(motions))
            motions.push_back({.Clip = clip});
        return static_cast<std::size_t>(index);
    }

    std::vector<AnimatorGraph::Transition> ReadTransitions(const std::vector<TransitionRecord>& records) const {
        std::vector<AnimatorGraph::Transition> transitions;
        transitions.reserve(records.size());
        for (const TransitionRecord& record : records)
            transitions.push_back(ReadTransition(record));
        return transitions;
    }

    AnimatorGraph::Transition ReadTransition(const TransitionRecord& record) const {
        AnimatorGraph::Transition transition{.To = IndexOf(m_graph.States, record.To, "state"),
                                             .ExitTime = record.ExitTime,
                                             .Fade = record.Fade.value_or(m_record.Fade)};
        // Without conditions the transition waits for an exit time, by default 1, the end of the
        // state. With conditions, an exit time that was left out stays empty.
        if (record.When.empty()) {
            transition.ExitTime = record.ExitTime.value_or(1.0f);
            return transition;
        }
        for (const std::string_view text : Split(record.When, '&')) {
            // The reference serves only this round, as the next emplace_back may move the
            // conditions.
            const Condition& condition = transition.Conditions.emplace_back(ReadCondition(Trim(text)));
            transition.HasTrigger |= m_graph.Parameters[condition.Parameter].IsTrigger;
        }
        return transition;
    }

    // "Speed > 0.5" compares with a number. "Grounded" alone holds when the parameter is not 0,
    // and "!Grounded" when it is 0; both leave Operand at its default.
    Condition ReadCondition(std::string_view text) const {
        using enum Condition::Test;
        // The first sign found decides, so the longer signs must come first. Were '<' tried before
        // "<=", "Speed <= 2" would be cut into "Speed" and "= 2".
        constexpr std::pair<std::string_view, Condition::Test> Signs[] = {
            {"==", Equal}, {"!=", NotEqual}, {"<=", LessOrEqual}, {">=", GreaterOrEqual}, {"<", Less}, {">", Greater}};

        for (const auto& [sign, test] : Signs) {
            const std::size_t place = text.find(sign);
            if (place == std::string_view::npos)
                continue;
            const std::optional<float> operand = ParseFloat(Trim(text.substr(place + sign.size())));
            if (!operand)
                throw DataError(fmt::format("expected a number at the end of '{}'", text));
            return {ParameterNamed(text.substr(0, place)), test, *operand};
        }
        return text.starts_with('!') ? Condition{ParameterNamed(text.substr(1)), Equal}
                                     : Condition{ParameterNamed(text), NotEqual};
    }

    std::size_t ParameterNamed(std::string_view name) const {
        return IndexOf(m_graph.Parameters, Trim(name), "parameter");
    }

    // An empty name means that the file gave none. Any other must name a parameter, or
    // ParameterNamed throws.
    std::optional<std::size_t> OptionalParameter(std::string_view name) const {
        return name.empty() ? std::nullopt : std::optional(ParameterNamed(name));
    }

    const GraphRecord& m_record;
    AnimatorGraph& m_graph;
};

}  // namespace

// The record has to last only until Read returns, since the graph keeps copies of what it takes
// from it.
std::unique_ptr<AnimatorGraph> AnimatorGraph::Load(const std::string& path) {
    GraphRecord record;
    Codec<GraphRecord>::Read(record, DataFiles::ReadJson(path), {});
    if (record.DeclaredType != TypeName<AnimatorGraph>())
        throw DataError(R"(expected a record with "type": "AnimatorGraph")");

    auto graph = std::make_unique<AnimatorGraph>();
    GraphReader(record, *graph).Read();
    return graph;
}

}  // namespace hg

/*
 * Blends animation tracks and writes the results into members of scene objects. Bind resolves the
 * address of each track to a channel, which stands for one member of one target, and stores the
 * channel's index in the BoundClip. For a frame, Blend adds weighted samples to the channels, and
 * Apply then fills up each sum with the rest value, clears it and writes the result. The channels
 * belong to the Rig and not to a clip, which is how clips that move the same member mix.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Log.h"
#include "engine/data/Codec.h"
#include "engine/scene/Address.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace hg {
namespace {

/// Finds an object by its name alone, however deep it lies, since rigs of one skeleton nest it differently.
class DescendantResolver final : public AddressResolver {
public:
    explicit DescendantResolver(SceneObject& root) : AddressResolver(&root, &root) {}

    // The base class's lookup goes first, then the subtree of each child in turn, searched to its
    // full depth before the next child. Of several objects with the same name, the first in that
    // order is taken. A null parent gets only the base class's answer.
    SceneObject* ChildNamed(const SceneObject* parent, std::string_view name) const override {
        SceneObject* found = AddressResolver::ChildNamed(parent, name);
        if (found || !parent)
            return found;
        for (const Transform* child : parent->GetTransform().Children()) {
            if (SceneObject* below = ChildNamed(&child->Object(), name))
                return below;
        }
        return nullptr;
    }
};

// The member receives a bare pointer, so T must be exactly its value type. The table below pairs
// the two.
template <class T>
void Assign(const BoundMember& member, const T& value) {
    member.What->Assign(member.Owner, &value);
}

struct AnimatableType {
    const std::type_info& Type;
    void (*Set)(const BoundMember& member, Vector4 value);
};

// Values arrive as a Vector4, of which smaller types use the first components. A blend can fall
// between two settings, so a bool is true from 0.5 up and an int is rounded. A quaternion arrives
// as x, y, z, w, while its constructor takes w first.
const AnimatableType AnimatableTypes[] = {
    {typeid(bool), [](const BoundMember& to, Vector4 v) { Assign(to, v.x >= 0.5f); }},
    {typeid(int), [](const BoundMember& to, Vector4 v) { Assign(to, RoundToInt(v.x)); }},
    {typeid(float), [](const BoundMember& to, Vector4 v) { Assign(to, v.x); }},
    {typeid(Vector2), [](const BoundMember& to, Vector4 v) { Assign(to, Vector2(v)); }},
    {typeid(Vector3), [](const BoundMember& to, Vector4 v) { Assign(to, Vector3(v)); }},
    {typeid(Vector4), [](const BoundMember& to, Vector4 v) { Assign(to, v); }},
    {typeid(Color), [](const BoundMember& to, Vector4 v) { Assign(to, Color{v.x, v.y, v.z, v.w}); }},
    {typeid(Quaternion), [](const BoundMember& to, Vector4 v) { Assign(to, Quaternion(v.w, v.x, v.y, v.z)); }},
};

// The type must match a row exactly. What cannot be animated throws, and Bind logs it with the
// track's address.
const AnimatableType& AnimatableTypeOf(const BoundMember& member) {
    if (!member || !member.What->CanAssign() || member.What->GetKind() == Member::Kind::Operation)
        throw DataError("there is no such value to set");
    for (const AnimatableType& type : AnimatableTypes) {
        if (type.Type == member.What->ValueType())
            return type;
    }
    throw DataError("a value of its type cannot be animated");
}

}  // namespace

// When looping, the sweep passes the phase if a whole number of rounds lies between the two
// differences. For phase 0.25, a sweep from 0.9 to 1.3 gives ceil(0.65) = 1 and ceil(1.05) = 2, so
// it passes. In both cases the start counts and the end does not, so an event on the border of two
// sweeps fires once.
bool Sweep::Passes(float phase, bool isLooping) const {
    return isLooping ? std::ceil(From - phase) < std::ceil(To - phase) : From <= phase && phase < To;
}

void BoundClip::AddEvents(std::span<const AnimationEvent> events, float length, SceneObject& root) {
    const DescendantResolver resolver(root);
    for (const AnimationEvent& event : events) {
        // Each event has its own try, so that a faulty one is logged and left out while the others
        // are still added.
        try {
            HookCalls call;
            call.Read(Data::List(1, event.Call), {.Resolver = &resolver}, typeid(void));
            Events.push_back({event.Time / length, std::move(call)});
        } catch (const DataError& error) {
            Log::Error("{}: the animation event at {} s: {}", root.Location(), event.Time, error.what());
        }
    }
}

// A backward sweep is counted from the clip's end, so phases are mirrored: 0.25 is met at 0.75.
// IsRunning is asked before each event, because the call before it may have stopped the player.
void BoundClip::FireEvents(Sweep sweep, bool isLooping, bool isBackward, const Component& player) const {
    for (const Event& event : Events) {
        if (player.IsRunning() && sweep.Passes(isBackward ? 1.0f - event.Phase : event.Phase, isLooping))
            event.Call.Invoke(nullptr);
    }
}

// The result points into the clip's tracks, so the clip must outlive it. An address that fails
// keeps an empty entry, so later clips skip its tracks without another log line until
// ForgetAddresses.
BoundClip Rig::Bind(const AnimationClip& clip, SceneObject& root) {
    BoundClip bound{.Length = clip.Length()};
    bound.Tracks.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks()) {
        const auto [place, isNew] = m_channelsByAddress.try_emplace(track.Address);
        try {
            if (isNew)
                place->second = FindChannel(track, root);
        } catch (const DataError& error) {
            Log::Error("{}: track '{}' of {}: {}", root.Location(), track.Address, clip.Location(), error.what());
        }
        if (place->second)
            bound.Tracks.push_back({&track, *place->second});
    }
    bound.AddEvents(clip.Events(), clip.Length(), root);
    return bound;
}

// Channels with a living target stay, and with them the rest values read before any pose was
// applied. Removing the others shifts indices, so clips bound earlier must be bound again.
void Rig::ForgetAddresses() {
    m_channelsByAddress.clear();
    std::erase_if(m_channels, [](const Channel& channel) { return !channel.Target; });
}

// The last dot splits off the member: "Arm:Transform.LocalRotation" gives the target
// "Arm:Transform" and the member "LocalRotation". An address without an object, such as
// "Light.Range", becomes ".:Light" and "Range".
std::optional<std::size_t> Rig::FindChannel(const AnimationTrack& track, SceneObject& root) {
    const std::string_view address = track.Address;
    const std::size_t colon = address.find(':');
    const std::size_t dot = address.rfind('.');
    if (dot == std::string_view::npos)
        throw DataError("expected [OBJECT:]Type.Member");

    const DescendantResolver resolver(root);
    if (track.IsOptional && !resolver.ChildNamed(&root, address.substr(0, colon)))
        return std::nullopt;
    const std::string target = fmt::format("{}{}", colon == std::string_view::npos ? ".:" : "", address.substr(0, dot));
    return ChannelFor(resolver.Resolve(target, KindOf<Tracked>()), address.substr(dot + 1));
}

std::size_t Rig::ChannelFor(Tracked& target, std::string_view memberName) {
    const BoundMember member = FindMember(target, memberName);
    const AnimatableType& type = AnimatableTypeOf(member);
    // A member that already has a channel is given the same one, even if two addresses spell it
    // differently. Two channels would overwrite each other in Apply.
    for (std::size_t index = 0; index < m_channels.size(); ++index) {
        if (m_channels[index].Member.What == member.What && m_channels[index].Target.Get() == &target)
            return index;
    }

    const bool isRotation = type.Type == typeid(Quaternion);
    const bool isTransform = dynamic_cast<Transform*>(&target) != nullptr;
    if (isRotation && (!isTransform || memberName != "LocalRotation"))
        throw DataError("of rotations only Transform.LocalRotation can be animated");
    m_channels.push_back({.IsRotation = isRotation,
                          .IsTransform = isTransform,
                          .Rest = ReadTrackValue(member.What->Write(member.Owner, Detail::Fields)),
                          .Target = target,
                          .Member = member,
                          .Set = type.Set});
    return m_channels.size() - 1;
}

// A quaternion and its negative are the same rotation, but would cancel out in a sum, so a
// rotation is first brought to the side of the sum so far.
void Rig::Channel::Add(Vector4 value, float weight) {
    Sum += (IsRotation ? OnSideOf(value, Sum) : value) * weight;
    Weight += weight;
}

// Only adds to the sums; no object changes before Apply. The phase is a share of the length, so
// 0.5 samples a 2 s clip at 1 s.
void Rig::Blend(const BoundClip& clip, float phase, float weight) {
    if (weight <= 0.0f)
        return;
    for (const BoundClip::Track& track : clip.Tracks)
        m_channels[track.Channel].Add(track.Keys->Sample(phase * clip.Length), weight);
}

void Rig::Apply() {
    for (Channel& channel : m_channels) {
        // The rest value takes up the weight that no clip used: a value of 8 at weight 0.25 over a
        // rest of 4 gives 2 + 3 = 5. Sum and weight are reset before the check below, so a skipped
        // channel also starts the next frame from zero.
        channel.Add(channel.Rest, 1.0f - channel.Weight);
        const Vector4 value = std::exchange(channel.Sum, Vector4());
        channel.Weight = 0.0f;

        // Transforms are set even when the pose stands still, because game code adds to them after each frame's pose.
        if (!channel.Target || (!channel.IsTransform && value == channel.Written))
            continue;
        channel.Written = value;
        Guarded(*channel.Target, [&] { channel.Set(channel.Member, value); });
    }
}

}  // namespace hg

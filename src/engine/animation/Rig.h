#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Hook.h"

#include <optional>
#include <unordered_map>

namespace hg {

class Component;
class SceneObject;

/// The stretch of a clip that one frame played, in lengths of the clip. It runs on past 1.
struct Sweep {
    /// Whether a moment lies in [From, To), in any round of a loop.
    bool Passes(float phase, bool isLooping) const;

    double From = 0.0;
    double To = 0.0;
};

/// A clip whose tracks and events have found their targets below one object.
struct BoundClip {
    struct Track {
        const AnimationTrack* Keys;
        std::size_t Channel;
    };

    struct Event {
        float Phase;  ///< 0..1 of the clip.
        HookCalls Call;
    };

    /// Adds events whose times count in a clip of `length` seconds. A call that finds nothing is logged.
    void AddEvents(std::span<const AnimationEvent> events, float length, SceneObject& root);

    /// Makes the calls that the sweep passes, for as long as `player` is running.
    void FireEvents(Sweep sweep, bool isLooping, bool isBackward, const Component& player) const;

    float Length = 1.0f;
    std::vector<Track> Tracks;
    std::vector<Event> Events;
};

/// The values that clips animate below one object, each found once. A pose is blended from clips, and then applied.
/// A value that the blend leaves out returns to rest: what it was before anything animated it.
class Rig {
public:
    /// A track whose target cannot be found, or cannot be animated, is logged and left out.
    BoundClip Bind(const AnimationClip& clip, SceneObject& root);

    /// Makes the next `Bind` look for its objects afresh, for the hierarchy may have changed. Rest values are kept.
    void ForgetAddresses();

    /// The weights of one pose add up to at most 1.
    void Blend(const BoundClip& clip, float phase, float weight);
    void Apply();

private:
    using Setter = void (*)(const BoundMember& member, Vector4 value);

    struct Channel {
        void Add(Vector4 value, float weight);

        Vector4 Sum{};
        float Weight = 0.0f;
        bool IsRotation = false;
        bool IsTransform = false;
        Vector4 Rest{};
        std::optional<Vector4> Written{};
        Ref<Tracked> Target;
        BoundMember Member;
        Setter Set = nullptr;
    };

    std::optional<std::size_t> FindChannel(const AnimationTrack& track, SceneObject& root);
    std::size_t ChannelFor(Tracked& target, std::string_view memberName);

    std::vector<Channel> m_channels;
    std::unordered_map<std::string_view, std::optional<std::size_t>> m_channelsByAddress;
};

}  // namespace hg

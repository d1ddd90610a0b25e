#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Asset.h"

#include <map>

namespace hg {

class AudioGroup;

/// A tree of groups, each with a level that applies to every sound routed through it or through a group below it.
class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// Sets the level of the groups that expose `parameter`: 0 leaves a sound as it is, and -60 is silence.
    /// An unknown parameter, or NaN, is logged and ignored.
    void SetDecibels(std::string_view parameter, float decibels);
    float Decibels(std::string_view parameter) const;

    /// Where sounds without a group of their own go; may be empty.
    Ref<AudioGroup> DefaultGroup() const;

private:
    friend class AudioGroup;

    struct Group {
        static void Describe(Type<Group>& type);

        std::string Parent;
        std::string Parameter;
        float Decibels = 0.0f;
        float Gain = 1.0f;  ///< With all the groups above it.
    };

    void OnLoaded() override;
    const Group& GroupNamed(std::string_view name) const;
    void RefreshGains();

    std::map<std::string, Group, std::less<>> m_groups;
    std::string m_defaultGroup;
};

/// One group of a mixer, as in "settings/mixer.json#Music".
class AudioGroup final : public Asset {
public:
    static std::unique_ptr<AudioGroup> Load(const std::string& path);

    explicit AudioGroup(const AudioMixer::Group& group) : m_group(group) {}

    /// The factor that this group and those above it apply.
    float Gain() const { return m_group.Gain; }

private:
    const AudioMixer::Group& m_group;
};

}  // namespace hg

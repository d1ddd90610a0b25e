/*
 * Turns the decibel levels of a tree of named groups into gain factors that the audio code can
 * multiply. Each group stores its own level and, worked out ahead, the product of its factor with
 * those of its ancestors. Loading and every `SetDecibels` recompute these products for all groups,
 * so reading a gain while mixing costs no walk up the tree.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"

#include <cmath>

namespace hg {
namespace {

constexpr float SilentDecibels = -60.0f;

// Every 20 dB is a factor of ten, so -20 gives 0.1. The floor makes silence exactly 0 and applies
// to one group's level, not to the product.
float GainOf(float decibels) {
    return decibels <= SilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace

void AudioMixer::Group::Describe(Type<Group>& type) {
    type.Field("Parent", &Group::Parent);
    type.Field("Parameter", &Group::Parameter);
    type.Field("Decibels", &Group::Decibels);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("Groups", &AudioMixer::m_groups);
    type.Field("DefaultGroup", &AudioMixer::m_defaultGroup);
}

void AudioMixer::OnLoaded() {
    // Called for its exception alone: a default group that does not exist is reported here, not
    // when `DefaultGroup` is first asked for.
    if (!m_defaultGroup.empty())
        GroupNamed(m_defaultGroup);
    RefreshGains();
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    bool isSet = false;
    for (auto& [name, group] : m_groups) {
        // Several groups may share a parameter, and all of them are set.
        if (group.Parameter == parameter && !std::isnan(decibels)) {
            group.Decibels = decibels;
            isSet = true;
        }
    }
    if (!isSet)
        Log::Error("{}: cannot set '{}' to {} dB", Location(), parameter, decibels);
    RefreshGains();
}

float AudioMixer::Decibels(std::string_view parameter) const {
    for (const auto& [name, group] : m_groups) {
        if (group.Parameter == parameter)
            return group.Decibels;
    }
    Log::Error("{}: there is no parameter '{}'", Location(), parameter);
    return 0.0f;
}

Ref<AudioGroup> AudioMixer::DefaultGroup() const {
    return m_defaultGroup.empty() ? nullptr : Resources::Load<AudioGroup>(Path() + '#' + m_defaultGroup);
}

const AudioMixer::Group& AudioMixer::GroupNamed(std::string_view name) const {
    const auto found = m_groups.find(name);
    if (found == m_groups.end())
        throw DataError(fmt::format("there is no group '{}'", name));
    return found->second;
}

void AudioMixer::RefreshGains() {
    for (auto& [name, group] : m_groups) {
        group.Gain = GainOf(group.Decibels);
        const Group* above = &group;
        for (std::size_t depth = 0; !above->Parent.empty(); ++depth) {
            // Without a loop, a group among three has at most two above it, so a depth equal to
            // the number of groups proves a loop.
            if (depth == m_groups.size())
                throw DataError(fmt::format("the parents of '{}' form a loop", name));
            above = &GroupNamed(above->Parent);
            group.Gain *= GainOf(above->Decibels);
        }
    }
}

std::unique_ptr<AudioGroup> AudioGroup::Load(const std::string& path) {
    const std::size_t mark = path.find('#');
    if (mark == std::string::npos)
        throw DataError("expected a mixer and one of its groups, as in 'settings/mixer.json#Music'");
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>(path.substr(0, mark));
    // The new object refers to the mixer's own entry, so later calls of `SetDecibels` show in its
    // `Gain`.
    return std::make_unique<AudioGroup>(mixer->GroupNamed(path.substr(mark + 1)));
}

}  // namespace hg

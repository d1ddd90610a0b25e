/*
 * Converts a model's animations into clips, one track for each channel. `ReadTrack` looks up the
 * channel's target in `Properties`, which decides the member to animate, how many numbers make a
 * value and which signs flip, and `ReadValues` applies that to the sampler's output. A channel
 * that cannot be represented throws a `DataError`, which ends the import.
 */
#include "engine/model/GltfClips.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Resources.h"
#include "engine/model/GltfFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

/// What a channel can move, and the signs that mirror its values into our space.
struct Property {
    std::string_view Path;
    std::string_view Member;
    AnimationTrack::Kind Kind;
    int Components;
    Vector4 Mirror;
};

// The signs agree with `Mirrored` in GltfFile.h: a position flips x, a rotation flips y and z, and
// a scale stays as it is. The fourth sign of a three-part property is not read.
const Property Properties[] = {
    {"translation", "LocalPosition", AnimationTrack::Kind::Numbers, 3, {-1.0f, 1.0f, 1.0f, 0.0f}},
    {"rotation", "LocalRotation", AnimationTrack::Kind::Rotation, 4, {1.0f, -1.0f, -1.0f, 1.0f}},
    {"scale", "LocalScale", AnimationTrack::Kind::Numbers, 3, {1.0f, 1.0f, 1.0f, 0.0f}},
};

std::vector<Vector4> ReadValues(const GltfFile& file, int accessor, const Property& property) {
    const std::vector<float> numbers = file.Floats(accessor, property.Components);
    // The division leaves no remainder, because `Floats` returns whole elements of `Components`
    // numbers.
    std::vector<Vector4> values(numbers.size() / static_cast<std::size_t>(property.Components));
    auto number = numbers.begin();
    for (Vector4& value : values) {
        for (int index = 0; index < property.Components; ++index)
            value[index] = *number++ * property.Mirror[index];
    }
    return values;
}

AnimationTrack ReadTrack(const GltfFile& file, const tinygltf::Animation& animation,
                         const tinygltf::AnimationChannel& channel) {
    const tinygltf::AnimationSampler& sampler = GltfFile::At(animation.samplers, channel.sampler);
    const Property* property = std::ranges::find(Properties, channel.target_path, &Property::Path);
    // Cubic splines store tangents beside each value, which would break the pairing of one value
    // with one time that is checked below.
    if (property == std::end(Properties) || sampler.interpolation == "CUBICSPLINE")
        throw DataError(fmt::format("clip '{}' may only hold sampled positions, rotations and scales", animation.name));

    // A channel for `translation` on a node named Hip gets the address
    // "Hip:Transform.LocalPosition".
    const std::string node = GltfFile::NameAt(file.Model().nodes, channel.target_node);
    AnimationTrack track{.Address = fmt::format("{}:Transform.{}", node, property->Member),
                         .ValueKind = property->Kind,
                         .Ease = sampler.interpolation == "STEP" ? AnimationTrack::Easing::Step
                                                                 : AnimationTrack::Easing::Linear,
                         .IsOptional = true,
                         .Times = file.Floats(sampler.input, 1),
                         .Values = ReadValues(file, sampler.output, *property)};

    const std::vector<float>& times = track.Times;
    // The test for emptiness has to precede `front()`. Once the times are known to be sorted, a
    // first time of 0 or more means that none is negative. Equal times in a row pass.
    if (times.empty() || times.size() != track.Values.size() || times.front() < 0.0f || !std::ranges::is_sorted(times))
        throw DataError(fmt::format("clip '{}' has broken keys for '{}'", animation.name, node));
    return track;
}

}  // namespace

void ImportClips(const GltfFile& file) {
    const std::vector<tinygltf::Animation>& animations = file.Model().animations;
    for (int index = 0; index < std::ssize(animations); ++index) {
        const tinygltf::Animation& animation = GltfFile::At(animations, index);
        std::vector<AnimationTrack> tracks;
        tracks.reserve(animation.channels.size());
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            tracks.push_back(ReadTrack(file, animation, channel));
        Resources::Add(file.AssetPath(animations, index), std::make_unique<AnimationClip>(std::move(tracks)));
    }
}

}  // namespace hg

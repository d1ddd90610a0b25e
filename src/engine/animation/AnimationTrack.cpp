/*
 * Reads the keys of one animated value and samples them at a given time. Read accepts a bare list
 * of keys or a record that also names an easing, and settles the address and the kind of value.
 * Sample interpolates between the two keys around the time and turns Euler angles into a
 * quaternion last. Sampling relies on Times and Values being equally long, in order and not empty.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/data/Type.h"

#include <algorithm>

namespace hg {

static void Describe(EnumType<AnimationTrack::Easing>& type) {
    type.Value("Linear", AnimationTrack::Easing::Linear);
    type.Value("Smooth", AnimationTrack::Easing::Smooth);
    type.Value("Step", AnimationTrack::Easing::Step);
}

namespace {

constexpr std::string_view EulerMember = "Transform.LocalEulerAngles";
constexpr std::string_view RotationMember = "Transform.LocalRotation";

struct TrackRecord {
    static void Describe(Type<TrackRecord>& type) {
        type.Field("Keys", &TrackRecord::Keys);
        type.Field("Ease", &TrackRecord::Ease);
    }

    Data Keys;
    AnimationTrack::Easing Ease = AnimationTrack::Easing::Linear;
};

void AddKey(AnimationTrack& track, const Data& key) {
    const Data::List& parts = key.AsList();
    if (parts.size() != 2)
        throw DataError("expected [time, value]");
    const float time = parts[0].AsFloat();
    // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, sampling at 1 gives the
    // later of the two.
    if (time < (track.Times.empty() ? 0.0f : track.Times.back()))
        throw DataError("the times of the keys must rise from 0");
    track.Times.push_back(time);
    track.Values.push_back(ReadTrackValue(parts[1]));
    // A single boolean key makes the whole track step, whatever easing was written.
    if (parts[1].IsBool())
        track.Ease = AnimationTrack::Easing::Step;
}

Vector4 Interpolate(const AnimationTrack& track, float seconds) {
    const std::vector<float>& times = track.Times;
    // These two tests also settle a track with one key. Past them the time lies strictly between
    // the first and the last key, so the division is not by zero and both walks below end inside
    // the list.
    if (seconds >= times.back())
        return track.Values.back();
    if (seconds <= times.front())
        return track.Values.front();

    // Keys are mostly evenly spaced, which makes this guess right.
    const float fraction = (seconds - times.front()) / (times.back() - times.front());
    // For times 0, 1, 2 and 10 sampled at 5, the fraction 0.5 guesses key 1, and the second walk
    // moves on to key 2.
    auto key = static_cast<std::size_t>(fraction * static_cast<float>(times.size() - 1));
    while (times[key] > seconds)
        --key;
    while (times[key + 1] <= seconds)
        ++key;

    const Vector4 from = track.Values[key];
    if (track.Ease == AnimationTrack::Easing::Step)
        return from;
    Vector4 to = track.Values[key + 1];
    // Euler angles are left alone and blend as plain numbers, so their keys can describe more than
    // half a turn.
    if (track.ValueKind == AnimationTrack::Kind::Rotation)
        to = OnSideOf(to, from);
    float factor = (seconds - times[key]) / (times[key + 1] - times[key]);
    if (track.Ease == AnimationTrack::Easing::Smooth)
        factor = factor * factor * (3.0f - 2.0f * factor);
    return from + (to - from) * factor;
}

}  // namespace

AnimationTrack AnimationTrack::Read(std::string_view address, const Data& data) {
    TrackRecord record;
    if (data.IsList())
        record.Keys = data;
    else
        Codec<TrackRecord>::Read(record, data, {});

    AnimationTrack track{.Address = std::string(address), .Ease = record.Ease};
    for (const Data& key : record.Keys.AsList())
        InElement(track.Times.size(), [&] { AddKey(track, key); });
    if (track.Times.empty())
        throw DataError("expected at least one key");

    // Both names mean one value, so that clips which use either can be blended.
    if (address.ends_with(EulerMember))
        track.Address.replace(address.size() - EulerMember.size(), EulerMember.size(), RotationMember);
    // The address has been renamed by now, so both member names end up here: a rotation read from
    // data is always taken as Euler angles.
    if (track.Address.ends_with(RotationMember))
        track.ValueKind = Kind::EulerAngles;
    return track;
}

Vector4 AnimationTrack::Sample(float seconds) const {
    const Vector4 value = Interpolate(*this, seconds);
    if (ValueKind != Kind::EulerAngles)
        return value;
    const Quaternion rotation = FromEuler(Vector3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vector4 ReadTrackValue(const Data& data) {
    if (data.IsBool())
        return Vector4(data.AsBool() ? 1.0f : 0.0f);
    if (data.IsText()) {
        Color color;
        FromData(color, data);
        return {color.R, color.G, color.B, color.A};
    }
    if (!data.IsList())
        return Vector4(data.AsFloat());

    const Data::List& numbers = data.AsList();
    if (numbers.size() < 2 || numbers.size() > 4)
        throw DataError("expected two to four numbers");
    // Numbers that are not given keep these values: [0.2, 0.4] becomes 0.2, 0.4, 0, 1.
    Vector4 value(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t index = 0; index < numbers.size(); ++index)
        value[static_cast<int>(index)] = numbers[index].AsFloat();
    return value;
}

}  // namespace hg

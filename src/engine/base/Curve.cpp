/*
 * Keeps keys sorted by time and blends between the two around the time asked for.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace hg {
namespace {

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    const float span = to.Time - from.Time;
    const float done = (time - from.Time) / span;
    const float left = 1.0f - done;
    const float eased = done * done * (3.0f - 2.0f * done);
    // The tangents' share, which vanishes at both keys. With flat tangents, a quarter of the way
    // from 0 to 10 gives 1.5625.
    const float bend = done * left * (from.OutTangent * left - to.InTangent * done);
    return from.Value + (to.Value - from.Value) * eased + bend * span;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : m_keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, and a step ends on the last of
    // them.
    std::ranges::stable_sort(m_keys, {}, &CurveKey::Time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0.0f;
    // Every comparison with NaN is false, so it needs its own test.
    if (std::isnan(time) || time < m_keys.front().Time)
        return m_keys.front().Value;
    // The first key strictly later than the time, so Interpolate never divides by a zero span.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &CurveKey::Time);
    return next == m_keys.end() ? m_keys.back().Value : Interpolate(*(next - 1), *next, time);
}

}  // namespace hg

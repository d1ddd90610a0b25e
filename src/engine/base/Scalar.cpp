/*
 * Steps, rounds, wraps and smooths single numbers. The integer conversions all end in ToInt, and
 * the angle functions rest on Repeat. Nothing is stored here: SmoothDamp carries its motion in the
 * caller's `velocity`.
 */
#include "engine/base/Scalar.h"

#include <algorithm>
#include <limits>

namespace hg {

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep)
        return target;
    return current + Sign(target - current) * maxStep;
}

float Round(float value) {
    // Follows the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
    return std::nearbyint(value);
}

int ToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // The clamp works in double because float cannot hold the largest int exactly, and casting a
    // value out of range is undefined.
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return ToInt(Round(value));
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    // The tolerance scales with the larger magnitude, so nothing but 0 is approximately 0.
    return std::abs(a - b) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    if (length <= 0.0f)
        return 0.0f;
    float wrapped = std::fmod(value, length);
    // The remainder keeps the sign of `value`: -90 over 360 becomes 270. An exact multiple becomes
    // 360 here and 0 below.
    if (wrapped <= 0.0f)
        wrapped += length;
    // A tiny negative remainder rounds up to the length itself.
    return wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float factor) {
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float ShortestSmoothTime = 1e-4f;
    if (deltaTime <= 0.0f)
        return current;

    const float frequency = 2.0f / std::max(smoothTime, ShortestSmoothTime);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    // The exact solution of the spring for a target at rest, not an approximate step, so a long
    // frame does not make it unstable.
    const float newOffset = (offset + drift) * decay;

    // The offset changes sign when the step crosses the target; it then stops there with no speed
    // left.
    const bool passedTarget = offset * newOffset < 0.0f;
    velocity = passedTarget ? 0.0f : (velocity - frequency * drift) * decay;
    return passedTarget ? target : target + newOffset;
}

}  // namespace hg

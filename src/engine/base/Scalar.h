#pragma once

#include <cmath>
#include <type_traits>

namespace hg {

inline constexpr float Pi = 3.14159265358979f;

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float ToDegrees(float radians) {
    return radians * (180.0f / Pi);
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}

/// Tests the lower bound first, so crossed bounds are allowed.
template <typename T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float from, float to, float factor) {
    return from + (to - from) * factor;
}

/// The factor is clamped to 0..1.
constexpr float Lerp(float from, float to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where a value lies between two others, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// -1 or +1. The sign of 0 is +1.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Steps toward the target without passing it. A negative step moves away.
float MoveTowards(float current, float target, float maxStep);

/// Halves round to even.
float Round(float value);

/// Cuts off the fraction. Saturates, and NaN gives 0; the three below do the same after their rounding.
int ToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal but for rounding.
bool Approximately(float a, float b);

/// Wraps a value into [0, length). A length of 0 or less gives 0.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float from, float to);

/// Blends two angles in degrees the short way round. The factor is clamped.
float LerpAngle(float from, float to, float factor);

/// Follows a target like a critically damped spring that takes about `smoothTime` seconds, never passing it.
/// The caller keeps `velocity` from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace hg

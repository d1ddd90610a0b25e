#pragma once

#include "engine/data/Context.h"

namespace hg {

/// Curves that run from 0 at p = 0 to 1 at p = 1. The elastic and back curves overshoot on the way.
namespace Easings {

inline constexpr float PI = 3.1415927f;
inline constexpr float HALFPI = 1.5707964f;

enum class Function {
    Linear,
    QuadraticEaseIn,
    QuadraticEaseOut,
    QuadraticEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    QuarticEaseIn,
    QuarticEaseOut,
    QuarticEaseInOut,
    QuinticEaseIn,
    QuinticEaseOut,
    QuinticEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
    CircularEaseIn,
    CircularEaseOut,
    CircularEaseInOut,
    ExponentialEaseIn,
    ExponentialEaseOut,
    ExponentialEaseInOut,
    ElasticEaseIn,
    ElasticEaseOut,
    ElasticEaseInOut,
    BackEaseIn,
    BackEaseOut,
    BackEaseInOut,
    BounceEaseIn,
    BounceEaseOut,
    BounceEaseInOut,
};

void Describe(EnumType<Function>& type);

/// An unknown function gives `p` back.
float Interpolate(float p, Function function);

/// Moves `currentTime` forward or backward within 0..1, and eases it. A duration of 0 goes straight to the end.
float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, Function function);

float Linear(float p);
float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Easings

/// Follows an easing curve over a length of time.
class Easer {
public:
    Easer() = default;

    /// `duration` is in seconds; with 0 it ends at the first advance.
    Easer(Easings::Function function, float duration) : m_Function(function), m_Speed(1.0f / duration) {}

    float InterpolatedValue() const { return m_InterpolatedValue; }

    Easings::Function Function() const { return m_Function; }
    void SetFunction(Easings::Function function) { m_Function = function; }

    /// Reads 0 until it has been set here.
    float Duration() const { return m_Duration; }
    void SetDuration(float duration);

    void Reset();

    /// Returns the new value.
    float Advance(float deltaTime);

private:
    float m_InterpolatedValue = 0.0f;
    float m_Time = 0.0f;
    float m_Duration = 0.0f;
    Easings::Function m_Function = Easings::Function::Linear;
    float m_Speed = 0.0f;
};

/// The settings of an `Easer`.
struct EasingOptions {
    static void Describe(Type<EasingOptions>& type);

    Easings::Function Function = Easings::Function::Linear;
    float Duration = 0.0f;  ///< Seconds.
};

}  // namespace hg

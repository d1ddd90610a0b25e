/*
 * Evaluates easing curves and steps values along them in time. Most families define only the
 * ease-in formula; Reversed and InThenOut derive the other two from it, while the bounce family
 * starts from its ease-out. One table links each Function value to its name and formula, for both
 * Describe and Interpolate. Easer and the timed Interpolate keep progress as a share from 0 to 1,
 * not in seconds, and look the curve up through that table.
 */
#include "framework/core/motion/Easings.h"

#include "engine/data/Type.h"

#include <array>

namespace hg {
namespace Easings {
namespace {

using Formula = float (*)(float p);

// A row's position is its enumerator's value. A row out of place would give that enumerator both
// the name and the curve of another.
struct NamedFormula {
    std::string_view Name;
    Formula Evaluate;
};

/// In the order of `Function`.
constexpr auto Formulas = std::to_array<NamedFormula>({
    {"Linear", Linear},
    {"QuadraticEaseIn", QuadraticEaseIn},
    {"QuadraticEaseOut", QuadraticEaseOut},
    {"QuadraticEaseInOut", QuadraticEaseInOut},
    {"CubicEaseIn", CubicEaseIn},
    {"CubicEaseOut", CubicEaseOut},
    {"CubicEaseInOut", CubicEaseInOut},
    {"QuarticEaseIn", QuarticEaseIn},
    {"QuarticEaseOut", QuarticEaseOut},
    {"QuarticEaseInOut", QuarticEaseInOut},
    {"QuinticEaseIn", QuinticEaseIn},
    {"QuinticEaseOut", QuinticEaseOut},
    {"QuinticEaseInOut", QuinticEaseInOut},
    {"SineEaseIn", SineEaseIn},
    {"SineEaseOut", SineEaseOut},
    {"SineEaseInOut", SineEaseInOut},
    {"CircularEaseIn", CircularEaseIn},
    {"CircularEaseOut", CircularEaseOut},
    {"CircularEaseInOut", CircularEaseInOut},
    {"ExponentialEaseIn", ExponentialEaseIn},
    {"ExponentialEaseOut", ExponentialEaseOut},
    {"ExponentialEaseInOut", ExponentialEaseInOut},
    {"ElasticEaseIn", ElasticEaseIn},
    {"ElasticEaseOut", ElasticEaseOut},
    {"ElasticEaseInOut", ElasticEaseInOut},
    {"BackEaseIn", BackEaseIn},
    {"BackEaseOut", BackEaseOut},
    {"BackEaseInOut", BackEaseInOut},
    {"BounceEaseIn", BounceEaseIn},
    {"BounceEaseOut", BounceEaseOut},
    {"BounceEaseInOut", BounceEaseInOut},
});

/// The same curve run from its other end: easing in becomes easing out.
float Reversed(Formula formula, float p) {
    // For QuadraticEaseOut at p = 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - formula(1.0f - p);
}

// Squeezes the ease-in into the first half and its reverse into the second. With the quadratic
// curve, 0.25 gives 0.5 * 0.25 = 0.125 and 0.75 gives 0.5 + 0.5 * 0.75 = 0.875. The halves meet at
// 0.5 because easeIn(1) is 1.
float InThenOut(Formula easeIn, float p) {
    return p < 0.5f ? 0.5f * easeIn(2.0f * p) : 0.5f + 0.5f * Reversed(easeIn, 2.0f * p - 1.0f);
}

}  // namespace

void Describe(EnumType<Function>& type) {
    for (std::size_t i = 0; i < Formulas.size(); ++i)
        type.Value(Formulas[i].Name, static_cast<Function>(i));
}

float Interpolate(float p, Function function) {
    // A negative value turns into a huge index, so the one upper bound rejects it too.
    const auto index = static_cast<std::size_t>(function);
    return index < Formulas.size() ? Formulas[index].Evaluate(p) : p;
}

float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, Function function) {
    // Zero time over a zero duration would be NaN. A nonzero step over zero gives an infinity,
    // which the clamp turns into 1, or 0 in reverse. With a duration of 2, a step of 0.5 adds
    // 0.25.
    if (deltaTime != 0.0f)
        currentTime += (reverse ? -deltaTime : deltaTime) / duration;
    currentTime = Clamp01(currentTime);
    return Interpolate(currentTime, function);
}

float Linear(float p) {
    return p;
}

float QuadraticEaseIn(float p) {
    return p * p;
}

float QuadraticEaseOut(float p) {
    return Reversed(QuadraticEaseIn, p);
}

float QuadraticEaseInOut(float p) {
    return InThenOut(QuadraticEaseIn, p);
}

float CubicEaseIn(float p) {
    return p * p * p;
}

float CubicEaseOut(float p) {
    return Reversed(CubicEaseIn, p);
}

float CubicEaseInOut(float p) {
    return InThenOut(CubicEaseIn, p);
}

float QuarticEaseIn(float p) {
    return p * p * p * p;
}

float QuarticEaseOut(float p) {
    return Reversed(QuarticEaseIn, p);
}

float QuarticEaseInOut(float p) {
    return InThenOut(QuarticEaseIn, p);
}

float QuinticEaseIn(float p) {
    return p * p * p * p * p;
}

float QuinticEaseOut(float p) {
    return Reversed(QuinticEaseIn, p);
}

float QuinticEaseInOut(float p) {
    return InThenOut(QuinticEaseIn, p);
}

float SineEaseIn(float p) {
    return std::sin((p - 1.0f) * HALFPI) + 1.0f;
}

float SineEaseOut(float p) {
    return Reversed(SineEaseIn, p);
}

float SineEaseInOut(float p) {
    return InThenOut(SineEaseIn, p);
}

float CircularEaseIn(float p) {
    // A quarter circle. The root is NaN when p lies outside -1..1.
    return 1.0f - std::sqrt(1.0f - p * p);
}

float CircularEaseOut(float p) {
    return Reversed(CircularEaseIn, p);
}

float CircularEaseInOut(float p) {
    return InThenOut(CircularEaseIn, p);
}

float ExponentialEaseIn(float p) {
    // The power alone would give about 0.001 at p = 0, so the start is set to exactly 0.
    return p == 0.0f ? 0.0f : std::exp2(10.0f * (p - 1.0f));
}

float ExponentialEaseOut(float p) {
    return Reversed(ExponentialEaseIn, p);
}

float ExponentialEaseInOut(float p) {
    return InThenOut(ExponentialEaseIn, p);
}

float ElasticEaseIn(float p) {
    // Three and a quarter sine waves under a growing exponential. At p = 1 both factors are 1, so
    // the curve ends on its target.
    return std::sin(13.0f * HALFPI * p) * std::exp2(10.0f * (p - 1.0f));
}

float ElasticEaseOut(float p) {
    return Reversed(ElasticEaseIn, p);
}

float ElasticEaseInOut(float p) {
    return InThenOut(ElasticEaseIn, p);
}

float BackEaseIn(float p) {
    // Dips below 0 first: at p = 0.5 it is 0.125 - 0.5 = -0.375.
    return p * p * p - p * std::sin(p * PI);
}

float BackEaseOut(float p) {
    return Reversed(BackEaseIn, p);
}

float BackEaseInOut(float p) {
    return InThenOut(BackEaseIn, p);
}

float BounceEaseIn(float p) {
    return Reversed(BounceEaseOut, p);
}

// Four parabolas that meet at the value 1, at p = 4/11, 8/11 and 0.9. Between the joins the curve
// falls back to about 0.7, 0.91 and 0.97. Changing one coefficient or bound opens a jump at a
// join.
float BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f)
        return 121.0f * p * p / 16.0f;
    if (p < 8.0f / 11.0f)
        return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f)
        return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float BounceEaseInOut(float p) {
    return InThenOut(BounceEaseIn, p);
}

}  // namespace Easings

void Easer::SetDuration(float duration) {
    m_Duration = duration;
    // Progress is kept, so a change midway goes on from the same share at the new pace. A duration
    // of 0.5 gives a speed of 2, and 0.1 s then moves 0.2.
    m_Speed = 1.0f / duration;
}

void Easer::Reset() {
    m_InterpolatedValue = 0.0f;
    m_Time = 0.0f;
}

float Easer::Advance(float deltaTime) {
    // An infinite speed times no time at all would be NaN.
    if (deltaTime != 0.0f)
        m_Time = Clamp01(m_Time + m_Speed * deltaTime);
    // Evaluated even when no time has passed, so a newly set function shows at once.
    m_InterpolatedValue = Easings::Interpolate(m_Time, m_Function);
    return m_InterpolatedValue;
}

void EasingOptions::Describe(Type<EasingOptions>& type) {
    type.Field("Function", &EasingOptions::Function);
    type.Field("Duration", &EasingOptions::Duration);
}

}  // namespace hg

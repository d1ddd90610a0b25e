#pragma once

#include <vector>

namespace hg {

struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;   ///< The slope on arriving, in value per unit of time.
    float OutTangent = 0.0f;  ///< The slope on leaving.

    bool operator==(const CurveKey&) const = default;
};

/// A cubic Hermite curve through keys, held at its first and last values. Without keys it reads 0.
class Curve {
public:
    Curve() = default;

    /// The keys may come in any order. Two at the same time make a step.
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return m_keys; }

    /// NaN reads the first key.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> m_keys;
};

}  // namespace hg

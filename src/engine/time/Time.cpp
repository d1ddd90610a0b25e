/*
 * Advances both clocks once a frame and pays out the gathered scaled time in fixed physics steps.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {
namespace {

constexpr float MaxScale = 100.0f;

/// Clamps to 0..limit, and turns NaN into 0.
float Limited(float value, float limit) {
    // NaN fails this comparison and so becomes 0.
    return value > 0.0f ? std::min(value, limit) : 0.0f;
}

}  // namespace

void Time::SetScale(float scale) {
    Instance().m_scale = Limited(scale, MaxScale);
}

float Time::StepFraction() {
    return Limited(static_cast<float>(Instance().m_unsteppedTime / FixedDelta), 1.0f);
}

void Time::BeginFrame(float realSeconds) {
    ++m_frameNumber;
    m_unscaledDelta = Limited(realSeconds, MaxDelta);
    m_frameDelta = m_unscaledDelta * m_scale;
    m_delta = m_frameDelta;
    m_unscaledNow += m_unscaledDelta;
    m_now += m_frameDelta;
    // With 0.05 s gathered, two steps run and about 0.01 s stays for later frames, a
    // `StepFraction` of 0.5.
    m_unsteppedTime += m_frameDelta;
}

bool Time::BeginNextStep() {
    if (m_unsteppedTime < FixedDelta) {
        // The steps had set `m_delta` to `FixedDelta`.
        m_delta = m_frameDelta;
        return false;
    }
    m_unsteppedTime -= FixedDelta;
    m_delta = FixedDelta;
    return true;
}

}  // namespace hg

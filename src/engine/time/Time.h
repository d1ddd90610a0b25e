#pragma once

#include "engine/base/Service.h"

#include <cstdint>

namespace hg {

/// The game's clocks, in seconds. They stand still for the length of a frame.
class Time final : public Service<Time> {
public:
    /// The length of a physics step in scaled time.
    static constexpr float FixedDelta = 0.02f;

    /// The longest that one frame can count for. A slower frame slows the game instead.
    static constexpr float MaxDelta = 0.1f;

    /// Scaled time at the start of this frame.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return Instance().m_now; }

    /// Time at the start of this frame, whatever the scale.
    static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
    static double PreciseUnscaledNow() { return Instance().m_unscaledNow; }

    /// Scaled time since the last frame; `FixedDelta` inside a physics step.
    static float Delta() { return Instance().m_delta; }
    static float UnscaledDelta() { return Instance().m_unscaledDelta; }

    /// 1 is normal speed and 0 is a pause. A change counts from the next frame; a negative scale or NaN is 0.
    static float Scale() { return Instance().m_scale; }
    static void SetScale(float scale);

    /// Counts the frames begun so far.
    static std::uint64_t FrameNumber() { return Instance().m_frameNumber; }

    /// How far this frame lies between the last physics step and the next, 0..1.
    static float StepFraction();

    void BeginFrame(float realSeconds);

    /// Whether another physics step is due in this frame. Call it until it says no.
    bool BeginNextStep();

private:
    double m_now = 0.0;
    double m_unscaledNow = 0.0;
    double m_unsteppedTime = 0.0;
    float m_delta = 0.0f;
    float m_frameDelta = 0.0f;
    float m_unscaledDelta = 0.0f;
    float m_scale = 1.0f;
    std::uint64_t m_frameNumber = 0;
};

}  // namespace hg

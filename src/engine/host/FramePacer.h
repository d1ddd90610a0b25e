#pragma once

#include <chrono>

namespace hg {

/// Measures real frames, and holds them to the application's target rate where the display does not.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lastStart = Clock::now();
    Clock::time_point m_due = m_lastStart;
};

}  // namespace hg

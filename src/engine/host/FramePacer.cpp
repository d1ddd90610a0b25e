#include "engine/host/FramePacer.h"

#include "engine/host/Application.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hg {
namespace {

/// Without a target, this keeps a hidden window, which no display holds back, from spinning.
constexpr int HighestRate = 240;

std::chrono::nanoseconds FramePeriod() {
    const int target = Application::TargetFrameRate();
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / (target > 0 ? target : HighestRate);
}

}  // namespace

float FramePacer::WaitForNextFrame() {
    // Counted from when the last frame was due, so that oversleeping does not add up. Lost time is not made good.
    m_due = std::max(m_due + FramePeriod(), Clock::now());
    std::this_thread::sleep_until(m_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(m_lastStart, now)).count();
}

}  // namespace hg

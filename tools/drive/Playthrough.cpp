#include "drive/Playthrough.h"

#include "common/Allocations.h"
#include "drive/Errors.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"

#include <chrono>

namespace hg {
namespace {

constexpr float FramesPerSecond = 60.0f;

using Clock = std::chrono::steady_clock;

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

}  // namespace

void RequireCleanLog() {
    if (Log::ErrorCount() > 0)
        throw Failure("the game logged an error");
}

int Playthrough::FramesIn(float seconds) {
    return RoundToInt(seconds * FramesPerSecond);
}

Playthrough::Playthrough(const DriverOptions& options, Report& report)
    : m_options(options), m_report(report), m_game(options.Launch, AudioOutput::Silence) {}

void Playthrough::LoadScene(std::string_view name) {
    const Clock::time_point start = Clock::now();
    Scenes::LoadNow(name);
    RunFrame();
    m_report.AddLoad(MillisecondsSince(start));
}

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count && !Application::IsQuitting(); ++frame)
        m_report.AddFrame(RunFrame());
}

FrameCost Playthrough::RunFrame() {
    const std::uint64_t allocationsBefore = AllocationCount();
    const Clock::time_point start = Clock::now();
    m_game.RunFrame(1.0f / FramesPerSecond);

    FrameCost cost;
    cost.SimulateMilliseconds = MillisecondsSince(start);
    cost.Allocations = static_cast<float>(AllocationCount() - allocationsBefore);
    RequireCleanLog();
    return cost;
}

}  // namespace hg

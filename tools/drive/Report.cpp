/*
 * Gathers what each frame of a run cost and writes a summary as JSON. Frames are kept whole until
 * the end, because the median and the 99th percentile need all values sorted, while loads are
 * reduced to the longest as they come in.
 */
#include "drive/Report.h"

#include "engine/data/Json.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace hg {
namespace {

float PeakMegabytes() {
    // Linux gives the peak resident size in kilobytes.
    constexpr float KilobytesPerMegabyte = 1024.0f;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<float>(usage.ru_maxrss) / KilobytesPerMegabyte;
}

/// The least value that so many in a hundred do not exceed.
float Percentile(const std::vector<float>& sorted, std::size_t percent) {
    // With 200 values, 50 gives index 99, the 100th value, and 100 gives index 199, the last.
    // Empty input is caught first, as the subtraction would wrap below zero.
    return sorted.empty() ? 0.0f : sorted[(sorted.size() * percent - 1) / 100];
}

}  // namespace

void Report::AddLoad(float milliseconds) {
    m_longestLoad = std::max(m_longestLoad, milliseconds);
}

void Report::Write(const std::filesystem::path& file) const {
    const Data report = Data::Record{
        {"frames", static_cast<int>(m_frames.size())},
        {"start_ms", m_start},
        {"load_ms", m_longestLoad},
        {"peak_mb", PeakMegabytes()},
        {"simulate_ms", Summarise(&FrameCost::SimulateMilliseconds)},
        {"render_ms", Summarise(&FrameCost::RenderMilliseconds)},
        {"frame_ms", Summarise(&FrameCost::WholeMilliseconds)},
        {"draw_calls", Summarise(&FrameCost::DrawCalls)},
        {"triangles", Summarise(&FrameCost::Triangles)},
        {"allocations", Summarise(&FrameCost::Allocations)},
    };

    std::ofstream stream(file);
    // Flushing inside the test brings out errors that buffering would otherwise hide until the
    // stream closes.
    if (!(stream << ToJson(report) << '\n' << std::flush))
        throw std::runtime_error(fmt::format("cannot write the report to {}", file.string()));
}

// The measure may be a field or a method of the frame's cost, which is why it is called through
// invoke.
template <class Measure>
Data Report::Summarise(Measure measure) const {
    std::vector<float> values(m_frames.size());
    std::ranges::transform(m_frames, values.begin(),
                           [&](const FrameCost& frame) { return std::invoke(measure, frame); });
    std::ranges::sort(values);
    return Data::Record{
        {"median", Percentile(values, 50)},
        {"p99", Percentile(values, 99)},
        {"max", Percentile(values, 100)},
    };
}

}  // namespace hg

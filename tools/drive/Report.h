#pragma once

#include "engine/data/Data.h"

#include <filesystem>
#include <vector>

namespace hg {

struct FrameCost {
    float SimulateMilliseconds = 0.0f;
    float RenderMilliseconds = 0.0f;
    float DrawCalls = 0.0f;
    float Triangles = 0.0f;
    float Allocations = 0.0f;

    float WholeMilliseconds() const { return SimulateMilliseconds + RenderMilliseconds; }
};

/// What a run cost, frame by frame.
class Report {
public:
    void AddFrame(const FrameCost& cost) { m_frames.push_back(cost); }

    /// Only the longest load is reported.
    void AddLoad(float milliseconds);

    /// From the game's start until the first scene had run its first frame.
    void SetStart(float milliseconds) { m_start = milliseconds; }

    /// Writes JSON, or throws.
    void Write(const std::filesystem::path& file) const;

private:
    template <class Measure>
    Data Summarise(Measure measure) const;

    std::vector<FrameCost> m_frames;
    float m_longestLoad = 0.0f;
    float m_start = 0.0f;
};

}  // namespace hg

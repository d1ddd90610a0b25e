#pragma once

namespace hg {

/// What one frame asked of the graphics device, over all its passes.
struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

}  // namespace hg

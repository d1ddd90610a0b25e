#pragma once

#include "engine/base/Service.h"
#include "engine/base/Vector.h"

#include <algorithm>

namespace hg {

/// The surface that the game is drawn on, in pixels. Without a window it keeps the size that it was last given.
class Screen final : public Service<Screen> {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;
    static constexpr float ReferenceDensity = 200.0f;

    static int Width() { return Instance().m_width; }
    static int Height() { return Instance().m_height; }
    static Vector2 Size() { return Vector2(Width(), Height()); }
    static Vector2 Centre() { return Size() * 0.5f; }

    /// Pixels per inch.
    static float Density() { return Instance().m_density; }

    /// For the window, and whatever stands in for it. Neither side is ever less than one pixel.
    static void SetSize(int width, int height) {
        Instance().m_width = std::max(width, 1);
        Instance().m_height = std::max(height, 1);
    }

    /// A display that does not know its density says 0, and counts as the reference.
    static void SetDensity(float density) {
        Instance().m_density = IsFinite(density) && density > 0.0f ? density : ReferenceDensity;
    }

private:
    int m_width = DefaultWidth;
    int m_height = DefaultHeight;
    float m_density = ReferenceDensity;
};

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "engine/render/View.h"

#include <span>
#include <vector>

namespace hg {

struct SpriteVertex {
    Vector3 Position;
    Vector2 Uv;
    Color32 Tint;
};

/// The four-cornered pictures of one draw call, made for one view. It keeps its memory from call to call.
class Sprites {
public:
    /// What 16-bit indices can reach. Any more are dropped.
    static constexpr std::size_t MaxCount = 16384;

    /// A line across a ribbon.
    struct Rung {
        Vector3 Center;
        Vector3 HalfSide;
        float V = 0.0f;  ///< How far down the picture it lies.
        Color Tint;
    };

    void Begin(const View& view);
    const View& GetView() const { return m_view; }

    /// Parallel to the screen, and turned by `degrees`.
    void AddFacing(Vector3 center, float size, float degrees, Color tint);
    void AddLevel(Vector3 center, float size, float degrees, Color tint);

    /// With the picture's top at `top`, and turned about its length toward the eye.
    void AddStreak(Vector3 top, Vector3 bottom, float width, Color tint);
    void AddBetween(const Rung& first, const Rung& second);

    /// Half of `width`, across both the direction and the line of sight.
    Vector3 HalfSide(Vector3 point, Vector3 direction, float width) const;

    /// Four to a sprite, in the order of a triangle strip.
    std::span<const SpriteVertex> Vertices() const { return m_vertices; }

private:
    void AddTurned(Vector3 center, Vector3 halfRight, Vector3 halfUp, float degrees, Color tint);
    void AddRung(const Rung& rung);

    View m_view;
    Vector3 m_right;
    Vector3 m_up;
    std::vector<SpriteVertex> m_vertices;
};

}  // namespace hg

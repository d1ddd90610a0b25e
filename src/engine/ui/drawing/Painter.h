#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/drawing/Quad.h"

#include <vector>

namespace hg {

class Sprite;

/// How a glyph's shape is turned into ink. Lengths are in the units that it is drawn in.
struct GlyphInk {
    hg::Color Color;
    float FontSize = 0.0f;
    float Growth = 0.0f;  ///< How far the ink reaches beyond the shape.
    float Blur = 0.0f;
};

/// Adds quads to a draw list, starting a new batch only when it must. What cannot be seen is left out.
class Painter {
public:
    /// Empties the list.
    Painter(DrawList& list, Vector2 screenSize);

    /// Sets the space, the colour and the clip of what follows.
    void Begin(const Pose& toScreen, Color color, const Rect& clip);

    Color GetColor() const { return m_color; }

    /// The nearest point that lies on a pixel boundary; the point itself in a space that is turned.
    Vector2 Snapped(Vector2 point) const;

    /// `source` is in fractions of the sprite. Without a sprite the quad is plain. A sprite that has no place on a
    /// sheet yet is left out, and listed in `Unplaced`.
    void Picture(Sprite* sprite, const Quad& corners, const Quad& source);

    /// In the order in which they were painted, each once.
    const std::vector<Sprite*>& Unplaced() const { return m_unplaced; }

    void Glyph(const Rect& rect, const Rect& coordinates, const GlyphInk& ink);

private:
    Vector2 ToScreen(Vector2 point) const { return m_origin + m_right * point.x + m_up * point.y; }
    void Add(const Quad& corners, const Quad& coordinates, OverlayVertex look, const Sheet* pictures);
    OverlayBatch& BatchFor(const Sheet* pictures);

    DrawList& m_list;
    Vector2 m_origin;
    Vector2 m_right;
    Vector2 m_up;
    float m_pixelsPerUnit = 1.0f;
    Color m_color;
    Rect m_clip;
    std::vector<Sprite*> m_unplaced;
};

}  // namespace hg

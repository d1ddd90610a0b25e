/*
 * Turns pictures, glyphs and plain rectangles into quads on screen and gathers them into batches.
 * The constructor empties the list for a new pass, and Begin sets the transform, tint and clip
 * that later calls rely on. Picture and Glyph hand their quads to Add, which drops those outside
 * the clip and has BatchFor extend the last batch or open another.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/text/DistanceField.h"

#include <algorithm>

namespace hg {

Painter::Painter(DrawList& list, Vector2 screenSize) : m_list(list) {
    list.Vertices.clear();
    list.Batches.clear();
    list.ScreenSize = screenSize;
    ++list.Version;
}

void Painter::Begin(const Pose& toScreen, Color color, const Rect& clip) {
    m_origin = Vector2(toScreen.Position);
    m_right = Vector2(toScreen.Rotation * Axis::Right) * toScreen.Scale.x;
    m_up = Vector2(toScreen.Rotation * Axis::Up) * toScreen.Scale.y;
    m_pixelsPerUnit = Length(m_up);
    m_color = color;
    m_clip = clip;
}

Vector2 Painter::Snapped(Vector2 point) const {
    const Vector2 scale(m_right.x, m_up.y);
    // Each axis is snapped by itself, which a slanted element does not allow, and a zero scale
    // cannot be divided by.
    if (m_right.y != 0.0f || scale.x * scale.y == 0.0f)
        return point;
    // With an origin of 10.3 and a scale of 2, a point at 5 falls on 20.3, is moved to 20, and
    // comes back as 4.85.
    return (glm::floor(ToScreen(point) + 0.5f) - m_origin) / scale;
}

void Painter::Picture(Sprite* sprite, const Quad& corners, const Quad& source) {
    if (!sprite) {
        Add(corners, source, {.Color = ToColor32(m_color)}, nullptr);
        return;
    }
    if (!sprite->IsPlaced()) {
        // Asking for the region here would decode the file at once, so the sprite is noted, once
        // only, and left out of this pass.
        if (std::ranges::find(m_unplaced, sprite) == m_unplaced.end())
            m_unplaced.push_back(sprite);
        return;
    }
    const SheetRegion& region = sprite->Region();
    Quad coordinates = source;
    for (Vector2& corner : coordinates)
        corner = PointIn(region.Coordinates, corner);
    Add(corners, coordinates, {.Color = ToColor32(m_color), .Sharpness = OverlayVertex::Picture}, region.Sheet);
}

void Painter::Glyph(const Rect& rect, const Rect& coordinates, const GlyphInk& ink) {
    // The field runs from 0 to 1 over this length. Ink must have faded out where the field ends, or the quad shows.
    const float range = ink.FontSize * DistanceField::RangeInEms;
    // The fade is the share of the field in which ink goes from none to full, at least one pixel
    // wide. With a range of 8, no blur, 2 pixels a unit and a growth of 2, it is 0.5 / 8 = 0.0625,
    // the edge is 0.5 - 0.25 = 0.25 and the sharpness 16. An edge of no less than half the fade
    // brings the ink to zero where the field is 0.
    const float fade = std::min((ink.Blur + 1.0f / m_pixelsPerUnit) / range, 1.0f);
    const float edge = std::max(0.5f - ink.Growth / range, fade * 0.5f);
    const OverlayVertex look{.Color = ToColor32(ink.Color), .Edge = edge, .Sharpness = 1.0f / fade};
    Add(CornersOf(rect), CornersOf(coordinates), look, nullptr);
}

void Painter::Add(const Quad& corners, const Quad& coordinates, OverlayVertex look, const Sheet* pictures) {
    Quad onScreen;
    Rect box{ToScreen(corners[0]), ToScreen(corners[0])};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        onScreen[corner] = ToScreen(corners[corner]);
        box = {glm::min(box.Min, onScreen[corner]), glm::max(box.Max, onScreen[corner])};
    }
    if (IsEmpty(Overlap(box, m_clip)))
        return;

    // This has to come before the vertices are added, as a new batch takes its first quad from
    // their number so far.
    ++BatchFor(pictures).QuadCount;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        look.Position = onScreen[corner];
        look.Coordinates = coordinates[corner];
        m_list.Vertices.push_back(look);
    }
}

OverlayBatch& Painter::BatchFor(const Sheet* pictures) {
    const auto fits = [&](const OverlayBatch& batch) {
        return batch.Clip == m_clip && (!pictures || !batch.Pictures || batch.Pictures == pictures);
    };
    // Only the last batch may grow, or the order from back to front would be lost. Under one clip,
    // a glyph, a picture and a plain rectangle share a batch; a picture from another sheet opens
    // the next.
    if (m_list.Batches.empty() || !fits(m_list.Batches.back())) {
        const int quads = static_cast<int>(m_list.Vertices.size()) / DrawList::QuadCorners;
        m_list.Batches.push_back({.Clip = m_clip, .FirstQuad = quads});
    }
    OverlayBatch& batch = m_list.Batches.back();
    if (pictures)
        batch.Pictures = pictures;
    return batch;
}

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "engine/ui/drawing/Sheet.h"

namespace hg {

/// A corner of a quad of the interface.
struct OverlayVertex {
    /// The values of `Sharpness` that do not mean a glyph.
    static constexpr float Picture = 0.0f;
    static constexpr float Plain = -1.0f;

    Vector2 Position;  ///< Screen pixels.
    Vector2 Coordinates;
    Color32 Color;
    float Edge = 0.0f;        ///< A glyph covers half a pixel where its sheet holds this value...
    float Sharpness = Plain;  ///< ...and this much more for each unit above it.
};

/// Quads that go in one draw. Glyphs and plain rectangles fit into any.
struct OverlayBatch {
    const Sheet* Pictures = nullptr;
    Rect Clip;  ///< Screen pixels.
    int FirstQuad = 0;
    int QuadCount = 0;
};

/// The whole interface, back to front, ready for the renderer.
struct DrawList {
    static constexpr int QuadCorners = 4;

    std::vector<OverlayVertex> Vertices;  ///< Each quad's corners in turn, going round it.
    std::vector<OverlayBatch> Batches;
    const Sheet* Glyphs = nullptr;
    Vector2 ScreenSize;
    std::uint64_t Version = 0;  ///< Changes whenever the rest does.
};

}  // namespace hg

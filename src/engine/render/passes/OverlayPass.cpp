/*
 * Draws a list of textured quads in screen space over the bound framebuffer. Draw uploads the
 * vertices only if the list's version differs from the one uploaded last, then issues one indexed
 * draw for each batch, with the glyph sheet on one texture unit and the batch's pictures on the
 * other. Sheets get a texture the first time a batch needs them, and after that only the patches
 * added since are written.
 */
#include "engine/render/passes/OverlayPass.h"

#include "engine/render/gl/Draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace hg {
namespace {

constexpr int GlyphUnit = 0;
constexpr int PictureUnit = 1;
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// Numbers the corners as two triangles that share a diagonal. With four corners to a quad, quad 1
// gives 4, 5, 6, 4, 6, 7.
std::vector<GLuint> IndicesOfQuads(std::size_t count) {
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < count; ++quad) {
        for (const GLuint corner : QuadIndices)
            indices.push_back(quad * DrawList::QuadCorners + corner);
    }
    return indices;
}

/// A sheet places its patches so that each of its smaller levels can be made from the patches alone.
void WriteWithHalvings(const gl::Texture2D& texture, const Sheet& sheet, const Patch& patch) {
    texture.Write(patch.X, patch.Y, patch.Width, patch.Height, patch.Pixels.data());
    std::vector<std::uint8_t> halved;
    std::span<const std::uint8_t> larger = patch.Pixels;
    int width = patch.Width;
    int height = patch.Height;
    // Each level is made from the one before it, and sizes stop at 1: a patch of 5 by 2 becomes 2
    // by 1, then 1 by 1.
    for (int level = 1; level <= sheet.Halvings(); ++level) {
        std::vector<std::uint8_t> smaller = HalvedPixels(larger, width, height, sheet.Channels());
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        texture.Write(patch.X >> level, patch.Y >> level, width, height, smaller.data(), level);
        // `larger` is only a view, so the pixels have to move into `halved`, which outlives this
        // turn of the loop, before the view is pointed at them.
        halved = std::move(smaller);
        larger = halved;
    }
}

// Rounds the edges and takes the size from them, so that clips with a common edge meet without a
// gap: 10.4 to 20.6 starts at 10 and is 11 wide.
void ClipTo(const Rect& clip) {
    const int left = RoundToInt(clip.Min.x);
    const int bottom = RoundToInt(clip.Min.y);
    glScissor(left, bottom, RoundToInt(clip.Max.x) - left, RoundToInt(clip.Max.y) - bottom);
}

}  // namespace

OverlayPass::SheetCopy::SheetCopy(const Sheet& sheet)
    : Texture(sheet.Width(), sheet.Height(), sheet.Channels() == 1 ? GL_R8 : GL_RGBA8, sheet.Halvings() + 1) {
    Texture.SetParameter(GL_TEXTURE_MIN_FILTER, sheet.Halvings() > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    Texture.SetParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    Texture.SetParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

OverlayPass::OverlayPass() : m_program("shaders/overlay.vert", "shaders/overlay.frag") {
    constexpr std::size_t Stride = sizeof(OverlayVertex);
    m_layout.Attach(m_vertices, {0, 2, GL_FLOAT, Stride, offsetof(OverlayVertex, Position)});
    m_layout.Attach(m_vertices, {1, 2, GL_FLOAT, Stride, offsetof(OverlayVertex, Coordinates)});
    m_layout.Attach(m_vertices, {2, 4, GL_UNSIGNED_BYTE, Stride, offsetof(OverlayVertex, Color), true});
    m_layout.Attach(m_vertices, {3, 1, GL_FLOAT, Stride, offsetof(OverlayVertex, Edge)});
    m_layout.Attach(m_vertices, {4, 1, GL_FLOAT, Stride, offsetof(OverlayVertex, Sharpness)});

    m_program.Use();
    m_program.SetSampler("uGlyphs", GlyphUnit);
    m_program.SetSampler("uPictures", PictureUnit);
}

void OverlayPass::Draw(const DrawList& list) {
    if (list.Batches.empty())
        return;
    // The index buffer's binding is part of the vertex array's state, so the array must be bound
    // before Upload touches the indices.
    m_layout.Bind();
    if (list.Version != m_version)
        Upload(list);

    glViewport(0, 0, RoundToInt(list.ScreenSize.x), RoundToInt(list.ScreenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source factor is one, so the shader has to put out colours already multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_program.Use();
    m_program.Set("uScreenSize", list.ScreenSize);
    TextureOf(*list.Glyphs).Bind(GlyphUnit);

    for (const OverlayBatch& batch : list.Batches) {
        // A batch without pictures gets the glyph sheet here too, so this unit never keeps the
        // texture of an earlier batch.
        TextureOf(batch.Pictures ? *batch.Pictures : *list.Glyphs).Bind(PictureUnit);
        ClipTo(batch.Clip);
        gl::DrawIndices(GL_UNSIGNED_INT, batch.FirstQuad * QuadIndices.size(), batch.QuadCount * QuadIndices.size());
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void OverlayPass::Upload(const DrawList& list) {
    m_version = list.Version;
    m_vertices.Upload(list.Vertices);
    const std::size_t quads = list.Vertices.size() / DrawList::QuadCorners;
    // The indices depend only on the number of quads, so they are rebuilt just when a list
    // outgrows them. Rounding up to a power of two makes that rare: 300 quads make indices for
    // 512.
    if (quads > m_indexedQuads) {
        m_indexedQuads = std::bit_ceil(quads);
        m_indices.Upload(IndicesOfQuads(m_indexedQuads));
    }
}

// Copies are keyed by the sheet's address. `PatchCount` is how many patches have been written, so
// with 5 written out of 7 only the last two follow. This needs a sheet to append patches and never
// remove or reorder them.
const gl::Texture2D& OverlayPass::TextureOf(const Sheet& sheet) {
    SheetCopy& copy = m_sheets.try_emplace(&sheet, sheet).first->second;
    const std::span<const Patch> added = std::span(sheet.Patches()).subspan(copy.PatchCount);
    for (const Patch& patch : added)
        WriteWithHalvings(copy.Texture, sheet, patch);
    copy.PatchCount += added.size();
    return copy.Texture;
}

}  // namespace hg

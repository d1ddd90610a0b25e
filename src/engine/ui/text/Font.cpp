/*
 * Loads a typeface through FreeType and hands out its glyphs in two stages. The cheap one looks up
 * a character and measures its advance, which is enough to lay text out; the dear one draws the
 * glyph, turns it into a distance field and finds it a place on the sheet. Both load into the
 * face's single glyph slot, so what a load leaves there holds only until the next one. A font then
 * pairs a regular and a bold typeface.
 */
#include "engine/ui/text/Font.h"

#include "engine/base/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/text/DistanceField.h"

#include <freetype/freetype.h>

namespace hg {
namespace {

// Rows in the bitmap lie `pitch` bytes apart, which need not equal the width, so they are copied
// one by one and end up with no gaps between them.
Patch CoverageOf(const FT_Bitmap& bitmap) {
    Patch coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (std::ptrdiff_t y = 0; y < coverage.Height; ++y) {
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        coverage.Pixels.insert(coverage.Pixels.end(), row, row + coverage.Width);
    }
    return coverage;
}

}  // namespace

// Owns the library handle, hence no copies. FreeType reads the face from `File` without copying
// it, so those bytes must stay put while the face is open; the destructor closes the library, and
// the face with it, before `File` goes.
struct Typeface::Outlines {
    Outlines() = default;
    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;
    ~Outlines() { FT_Done_FreeType(Library); }

    bool Open() {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(File.data());
        return FT_Init_FreeType(&Library) == 0 &&
               FT_New_Memory_Face(Library, bytes, static_cast<FT_Long>(File.size()), 0, &Face) == 0 &&
               FT_IS_SCALABLE(Face) && FT_Set_Pixel_Sizes(Face, 0, DistanceField::PixelsPerEm) == 0;
    }

    /// In ems; 0 for a broken glyph.
    float Measure(unsigned index, FT_Pos FT_Glyph_Metrics::* metric) const {
        if (FT_Load_Glyph(Face, index, FT_LOAD_NO_SCALE) != 0)
            return 0.0f;
        // Without scaling, metrics come in font units: 1024 in a face of 2048 units per em gives
        // 0.5.
        return static_cast<float>(Face->glyph->metrics.*metric) / static_cast<float>(Face->units_per_EM);
    }

    std::string File;
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
};

// This and the destructor are defined here because the unique pointer needs the complete
// `Outlines`.
Typeface::Typeface() : m_outlines(std::make_unique<Outlines>()) {}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::Load(const std::string& path) {
    auto typeface = std::make_unique<Typeface>();
    Outlines& outlines = *typeface->m_outlines;
    outlines.File = DataFiles::Read(path);
    if (!outlines.Open())
        throw DataError(path + ": not a font that can be read");
    // An H stands on the baseline, so its top bearing is the height of a capital.
    typeface->m_capitalHeight = outlines.Measure(typeface->GlyphOf(U'H').Index, &FT_Glyph_Metrics::horiBearingY);
    return typeface;
}

Glyph& Typeface::GlyphOf(char32_t character) {
    // Map entries stay where they are when the map grows, so callers may keep the reference.
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.Index = FT_Get_Char_Index(m_outlines->Face, character);
        glyph.Advance = m_outlines->Measure(glyph.Index, &FT_Glyph_Metrics::horiAdvance);
    }
    return glyph;
}

void Typeface::PutOnSheet(Glyph& glyph) {
    // Set before anything can fail, so that a blank, a broken glyph or a full sheet is not tried
    // again at each painting.
    glyph.IsOnSheet = true;
    if (FT_Load_Glyph(m_outlines->Face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return;
    const FT_GlyphSlotRec& drawn = *m_outlines->Face->glyph;
    if (drawn.bitmap.width == 0)
        return;

    const Patch coverage = CoverageOf(drawn.bitmap);
    const std::optional<Rect> placed = Canvases::Instance().GetSheets().AddGlyph(DistanceField::FromCoverage(coverage));
    if (!placed) {
        Log::Warning("{}: there is no room for more glyphs", Path());
        return;
    }

    constexpr float Reach = DistanceField::Reach;
    constexpr float PixelsPerEm = DistanceField::PixelsPerEm;
    // `bitmap_top` counts up from the baseline to the top row, so the bottom is the height below
    // it. With a left of 4 and a width of 24, the box runs from (4 - 8) / 64 to (28 + 8) / 64 ems.
    const Vector2 bottomLeft(drawn.bitmap_left, drawn.bitmap_top - coverage.Height);
    const Vector2 topRight = bottomLeft + Vector2(coverage.Width, coverage.Height);
    glyph.Box = {(bottomLeft - Reach) / PixelsPerEm, (topRight + Reach) / PixelsPerEm};
    glyph.Coordinates = *placed;
}

void Font::Describe(Type<Font>& type) {
    type.Field("Regular", &Font::Regular);
    type.Field("Bold", &Font::Bold);
}

Ref<Font> Font::Default() {
    return Resources::Load<Font>("fonts/interface.json");
}

void Font::OnLoaded() {
    if (!Regular)
        throw DataError("a font needs a regular typeface");
    // Text picks either face without checking, so both must be set.
    if (!Bold)
        Bold = Regular;
}

}  // namespace hg

#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/data/Asset.h"

#include <unordered_map>

namespace hg {

/// One character of a typeface. Lengths are in ems.
struct Glyph {
    unsigned Index = 0;
    float Advance = 0.0f;
    bool IsOnSheet = false;
    Rect Box;  ///< From the pen on the baseline. Empty for a blank, and until the glyph is on the sheet.
    Rect Coordinates;
};

/// A TrueType file. Lengths are in ems.
class Typeface final : public Asset {
public:
    static std::unique_ptr<Typeface> Load(const std::string& path);

    Typeface();
    ~Typeface() override;

    /// A character that the face lacks gives its sign for a missing one. The glyph lasts as long as the face.
    Glyph& GlyphOf(char32_t character);

    /// Fills in the box and the coordinates. Text that is only measured never pays for this.
    void PutOnSheet(Glyph& glyph);

    float CapitalHeight() const { return m_capitalHeight; }

private:
    struct Outlines;

    std::unique_ptr<Outlines> m_outlines;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    float m_capitalHeight = 0.0f;
};

/// The typefaces that a label draws from.
struct Font final : Asset {
    static void Describe(Type<Font>& type);

    /// The font of a label that names none.
    static Ref<Font> Default();

    void OnLoaded() override;

    Ref<Typeface> Regular;
    Ref<Typeface> Bold;  ///< The regular one when data gives none.
};

}  // namespace hg

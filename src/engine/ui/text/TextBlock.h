#pragma once

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextStyle.h"

#include <string>

namespace hg {

class Painter;

/// A text in a style, broken into lines. The work is done when first needed, and kept until something changes.
class TextBlock {
public:
    const std::string& Text() const { return m_text; }
    const TextStyle& Style() const { return m_style; }

    /// Both say whether anything changed.
    bool SetText(std::string_view text);
    bool SetStyle(const TextStyle& style);

    /// The room that it takes at its full size within a width, which may be infinite.
    Vector2 Measure(float width);

    /// Text that does not fit runs over the box.
    void Paint(Painter& painter, const Rect& box);

private:
    struct Letter {
        char32_t Character = 0;
        Typeface* Face = nullptr;
        hg::Glyph* Glyph = nullptr;
        float Size = 0.0f;
        float Advance = 0.0f;
        std::optional<hg::Color> Color;
    };

    /// Lengths are at the full size.
    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0.0f;
        float Size = 0.0f;
        bool SplitsWord = false;
    };

    /// One of the passes that a text is drawn in.
    struct Coat {
        std::optional<hg::Color> Color;  ///< Empty for the letters' own.
        Vector2 Offset;
        float Growth = 0.0f;
        float Blur = 0.0f;
    };

    void ReadLetters();
    void BreakLines(float width);
    Line TakeLine(std::size_t first, float width) const;
    Line LineOf(std::size_t first, std::size_t end) const;
    Vector2 Extent() const;
    bool FitsAt(float scale, Vector2 room);
    void FitInto(Vector2 room);
    void PaintCoat(Painter& painter, const Rect& box, const Coat& coat) const;
    void PaintLetter(Painter& painter, const Letter& letter, Vector2 pen, const Coat& coat) const;

    std::string m_text;
    TextStyle m_style;
    Markup m_markup;
    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    float m_capitalHeight = 0.0f;
    float m_scale = 1.0f;               ///< How far it has shrunk to fit.
    std::optional<Vector2> m_fittedTo;  ///< The room for which the lines and the scale hold.
    bool m_areLettersStale = true;
};

}  // namespace hg

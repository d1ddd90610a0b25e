/*
 * Turns a styled text into letters, the letters into lines, and the lines into glyphs on a
 * painter. A changed text or style only marks the letters stale; measuring or painting reads them
 * again when needed. Measuring breaks lines at full size, while painting first looks for a scale
 * that fits the box and keeps it for as long as the size of the box stays the same. Both share the
 * same lines, so measuring makes the next painting fit them anew.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/base/Text.h"
#include "engine/ui/drawing/Painter.h"

#include <algorithm>
#include <limits>

namespace hg {
namespace {

/// Lets a text fit the very width that it was measured at, whatever the rounding in between.
constexpr float Slack = 0.01f;

// Tabs have become spaces by the time letters are tested.
bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

}  // namespace

bool TextBlock::SetText(std::string_view text) {
    if (text == m_text)
        return false;
    m_text = text;
    m_areLettersStale = true;
    return true;
}

bool TextBlock::SetStyle(const TextStyle& style) {
    if (style == m_style)
        return false;
    m_style = style;
    m_areLettersStale = true;
    return true;
}

Vector2 TextBlock::Measure(float width) {
    ReadLetters();
    BreakLines(width);
    return Extent();
}

void TextBlock::Paint(Painter& painter, const Rect& box) {
    ReadLetters();
    // An empty `m_fittedTo` differs from every size, so fresh letters or a measurement always lead
    // to a new fit.
    if (m_fittedTo != box.Size())
        FitInto(box.Size());

    const float outline = m_style.Outline;
    // Coats are painted from back to front. The shadow is as wide as the outlined letters and
    // blurs by the length of its offset: 5 for an offset of (3, 4).
    if (m_style.Shadow != Vector2(0.0f))
        PaintCoat(painter, box, {m_style.ShadowColor, m_style.Shadow, outline, Length(m_style.Shadow)});
    if (outline > 0.0f)
        PaintCoat(painter, box, {.Color = m_style.OutlineColor, .Growth = outline});
    PaintCoat(painter, box, {});
}

void TextBlock::ReadLetters() {
    if (!m_areLettersStale)
        return;
    const Font& font = *(m_style.Font ? m_style.Font : Font::Default());
    m_areLettersStale = false;
    m_fittedTo.reset();
    m_capitalHeight = font.Regular->CapitalHeight();
    m_letters.clear();
    m_markup.Reset(m_style.Size);

    for (std::string_view rest = m_text; !rest.empty();) {
        if (m_style.IsRich && m_markup.TakeTag(rest))
            continue;
        const char32_t read = TakeCodePoint(rest);
        const char32_t character = read == U'\t' ? U' ' : read;
        // Other control characters, such as a carriage return, leave no letter.
        if (character < U' ' && character != U'\n')
            continue;
        Typeface& face = *(m_style.IsBold || m_markup.IsBold() ? font.Bold : font.Regular);
        Glyph& glyph = face.GlyphOf(character);
        // Advance and spacing are both in ems: (0.5 + 0.1) at size 20 moves the pen by 12.
        const float advance = (glyph.Advance + m_style.LetterSpacing) * m_markup.Size();
        m_letters.push_back({character, &face, &glyph, m_markup.Size(), advance, m_markup.GetColor()});
    }
}

void TextBlock::BreakLines(float width) {
    m_fittedTo.reset();
    m_lines.clear();
    const float limit = m_style.Wraps ? width + Slack : std::numeric_limits<float>::infinity();
    // Each line takes at least one letter, or this would never end. A newline belongs to the line
    // that it closes, so one at the very end adds no empty line.
    for (std::size_t first = 0; first < m_letters.size(); first = m_lines.back().End)
        m_lines.push_back(TakeLine(first, limit));
}

// Breaks after the last space or hyphen that fits. With letters 10 wide and a width of 45, "ab
// cde" overflows at the d and breaks before the c.
TextBlock::Line TextBlock::TakeLine(std::size_t first, float width) const {
    std::size_t wordStart = first;
    float pen = 0.0f;
    for (std::size_t index = first; index < m_letters.size(); ++index) {
        const Letter& letter = m_letters[index];
        if (letter.Character == U'\n')
            return LineOf(first, index + 1);
        pen += letter.Advance;
        // Blanks may hang over the edge, and the first letter stays even when it is too wide by
        // itself.
        if (pen > width && index > first && !IsBlank(letter.Character)) {
            // With no place to break since the start of the line, the word itself is cut, which
            // `FitsAt` counts as not fitting.
            Line line = LineOf(first, wordStart > first ? wordStart : index);
            line.SplitsWord = wordStart == first;
            return line;
        }
        if (letter.Character == U' ' || letter.Character == U'-')
            wordStart = index + 1;
    }
    return LineOf(first, m_letters.size());
}

TextBlock::Line TextBlock::LineOf(std::size_t first, std::size_t end) const {
    Line line{first, end};
    float pen = 0.0f;
    for (std::size_t index = first; index < end; ++index) {
        const Letter& letter = m_letters[index];
        pen += letter.Advance;
        line.Size = std::max(line.Size, letter.Size);
        // The width stops at the last visible letter, so trailing blanks do not shift centred or
        // right-aligned text. They still count for the size, which gives an empty line its height.
        if (!IsBlank(letter.Character))
            line.Width = pen;
    }
    return line;
}

Vector2 TextBlock::Extent() const {
    Vector2 extent;
    for (const Line& line : m_lines)
        extent = {std::max(extent.x, line.Width), extent.y + line.Size * m_style.LineSpacing};
    return extent;
}

// Leaves the lines and the scale as tried, whether they fit or not. Lines are kept at full size,
// so the room is widened instead: 100 at a scale of 0.5 breaks at 200.
bool TextBlock::FitsAt(float scale, Vector2 room) {
    m_scale = scale;
    BreakLines(room.x / scale);
    const Vector2 excess = Extent() * scale - room;
    return excess.x <= Slack && excess.y <= Slack && std::ranges::none_of(m_lines, &Line::SplitsWord);
}

void TextBlock::FitInto(Vector2 room) {
    constexpr int Halvings = 6;
    // The first try also sets up the lines for text that fits or may not shrink.
    if (!FitsAt(1.0f, room) && m_style.MinSize > 0.0f && m_style.MinSize < m_style.Size) {
        float small = m_style.MinSize / m_style.Size;
        float large = 1.0f;
        // `small` is the largest scale found to fit, or the least one allowed. From 0.5 to 1, six
        // halvings leave a gap of under 0.008.
        for (int halving = 0; halving < Halvings; ++halving) {
            const float middle = (small + large) * 0.5f;
            (FitsAt(middle, room) ? small : large) = middle;
        }
        // The last scale tried may have been too large, so the lines are broken once more at the
        // chosen one.
        FitsAt(small, room);
    }
    // Has to come last, since breaking lines clears it.
    m_fittedTo = room;
}

void TextBlock::PaintCoat(Painter& painter, const Rect& box, const Coat& coat) const {
    const Vector2 place = FractionOf(m_style.Align);
    const float height = Extent().y * m_scale;
    // Y grows upwards. A text 40 high, centred in a box from 0 to 100, has its top at 70.
    float top = box.Min.y + height + (box.Height() - height) * place.y;
    for (const Line& line : m_lines) {
        // Capitals stand in the middle of their line, so that a centred caption looks centred.
        const float size = line.Size * m_scale;
        const float baseline = top - size * (m_style.LineSpacing + m_capitalHeight) * 0.5f;
        const float left = box.Min.x + (box.Width() - line.Width * m_scale) * place.x;
        // The offset is added after snapping, so that every coat starts from the same snapped
        // place.
        Vector2 pen = painter.Snapped({left, baseline}) + coat.Offset;
        for (std::size_t index = line.First; index < line.End; ++index) {
            PaintLetter(painter, m_letters[index], pen, coat);
            pen.x += m_letters[index].Advance * m_scale;
        }
        top -= size * m_style.LineSpacing;
    }
}

void TextBlock::PaintLetter(Painter& painter, const Letter& letter, Vector2 pen, const Coat& coat) const {
    if (IsBlank(letter.Character))
        return;
    Glyph& glyph = *letter.Glyph;
    // Must come before the box is read, which is empty until then.
    if (!glyph.IsOnSheet)
        letter.Face->PutOnSheet(glyph);

    const Color base = painter.GetColor();
    const Color own = letter.Color ? letter.Color->WithAlpha(letter.Color->A * base.A) : base;
    // Alphas multiply, so a shadow of 0.8 under a painter at 0.5 is drawn at 0.4 and fades along
    // with its text.
    const Color color = coat.Color ? coat.Color->WithAlpha(coat.Color->A * own.A) : own;
    const float size = letter.Size * m_scale;
    const Rect rect{pen + glyph.Box.Min * size, pen + glyph.Box.Max * size};
    painter.Glyph(rect, glyph.Coordinates, {color, size, coat.Growth, coat.Blur});
}

}  // namespace hg

/*
 * Paints a picture into the element's rectangle, either as up to nine slices, whose borders keep
 * their size where they fit, or as a sector for a partly filled round direction. Paint picks the
 * way, DrawnRect settles the area, and the filled share then cuts off part of it. Positions on the
 * element and on the picture are worked out side by side, so a partial fill uncovers the picture
 * without squeezing it.
 */
#include "engine/ui/Image.h"

#include "engine/data/Type.h"
#include "engine/ui/drawing/Painter.h"

#include <glm/common.hpp>

namespace hg {
namespace {

/// Where the four cuts of a sliced picture fall along one axis.
struct Cuts {
    std::array<float, 4> OnElement;
    std::array<float, 4> OnPicture;

    /// Borders that do not fit are squeezed alike.
    Cuts(float from, float to, float lowBorder, float highBorder, float naturalSize) {
        const float borders = lowBorder + highBorder;
        // Borders 20 and 40 on a length of 30 give 0.5 and cuts at 0, 10, 10 and 30, leaving the
        // middle empty. The cuts on the picture stay unsqueezed.
        const float squeeze = borders > to - from ? (to - from) / borders : 1.0f;
        OnElement = {from, from + lowBorder * squeeze, to - highBorder * squeeze, to};
        OnPicture = {0.0f, lowBorder / naturalSize, 1.0f - highBorder / naturalSize, 1.0f};
    }
};

/// The point on the edge of the unit square that lies a fraction of a turn clockwise from the top.
Vector2 EdgePoint(float turn) {
    const Vector2 direction(std::sin(turn * 2.0f * Pi), std::cos(turn * 2.0f * Pi));
    // Dividing by the larger component pushes the circle's point out to the square: an eighth of a
    // turn gives the corner (1, 1).
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Describe(EnumType<FillDirection>& type) {
    type.Value("Right", FillDirection::Right);
    type.Value("Left", FillDirection::Left);
    type.Value("Up", FillDirection::Up);
    type.Value("Down", FillDirection::Down);
    type.Value("Clockwise", FillDirection::Clockwise);
    type.Value("CounterClockwise", FillDirection::CounterClockwise);
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("Sprite", &Image::GetSprite, &Image::SetSprite);
    type.Field("Border", &Image::m_border);
    type.Field("KeepAspect", &Image::m_keepsAspect);
    type.Field("FillDirection", &Image::m_fillDirection);
    type.Field("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::Paint(Painter& painter) {
    // Relies on the two turning directions standing after the straight ones in the enumeration.
    const bool isRound = m_fillDirection >= FillDirection::Clockwise;
    if (isRound && m_fillAmount < 1.0f)
        PaintSector(painter, DrawnRect());
    else
        PaintSlices(painter, DrawnRect());
}

Vector2 Image::NaturalSize() const {
    return m_sprite ? m_sprite->NaturalSize() : Vector2(0.0f);
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetElement().LocalRect();
    if (!m_keepsAspect || !m_sprite)
        return rect;
    const Vector2 scales = rect.Size() / NaturalSize();
    // The smaller scale fits the whole picture: 50 by 50 in 200 by 100 is drawn 100 by 100 about
    // the center.
    const Vector2 half = NaturalSize() * (std::min(scales.x, scales.y) * 0.5f);
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& rect) const {
    const Vector2 missing = rect.Size() * (1.0f - m_fillAmount);
    const auto emptyIf = [&](FillDirection direction, float length) {
        return m_fillDirection == direction ? length : 0.0f;
    };
    // The side that the fill moves towards is the empty one: a quarter of 80 towards the right
    // leaves 60 off at the right. Round directions match none and keep the whole.
    const Margins empty{.Left = emptyIf(FillDirection::Left, missing.x),
                        .Bottom = emptyIf(FillDirection::Down, missing.y),
                        .Right = emptyIf(FillDirection::Right, missing.x),
                        .Top = emptyIf(FillDirection::Up, missing.y)};
    return empty.Shrink(rect);
}

void Image::PaintSlices(Painter& painter, const Rect& rect) const {
    // Without a sprite a size of 1 stands in, so that the borders are not divided by zero.
    const Vector2 natural = m_sprite ? NaturalSize() : Vector2(1.0f);
    const Cuts across(rect.Min.x, rect.Max.x, m_border.Left, m_border.Right, natural.x);
    const Cuts up(rect.Min.y, rect.Max.y, m_border.Bottom, m_border.Top, natural.y);
    const Rect filled = FilledPart(rect);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{{across.OnElement[column], up.OnElement[row]},
                             {across.OnElement[column + 1], up.OnElement[row + 1]}};
            const Rect source{{across.OnPicture[column], up.OnPicture[row]},
                              {across.OnPicture[column + 1], up.OnPicture[row + 1]}};
            const Rect shown = Overlap(slice, filled);
            // Must come before the division by the slice's size, which can be 0 when a border is
            // 0.
            if (IsEmpty(shown))
                continue;
            const auto onPicture = [&](Vector2 point) { return PointIn(source, (point - slice.Min) / slice.Size()); };
            painter.Picture(m_sprite.Get(), CornersOf(shown), CornersOf({onPicture(shown.Min), onPicture(shown.Max)}));
        }
    }
}

void Image::PaintSector(Painter& painter, const Rect& rect) const {
    // Each quarter is one quad: the middle, the start of the quarter, the square's corner and the end of the quarter.
    constexpr int Quarters = 4;
    constexpr float Eighth = 0.125f;
    const float way = m_fillDirection == FillDirection::Clockwise ? 1.0f : -1.0f;
    // Turns beyond the fill collapse onto its end: at 0.3 the second quarter starts at 0.25, and
    // its corner and end both fall at 0.3, leaving a triangle.
    const auto edge = [&](float turn) { return EdgePoint(std::min(turn, m_fillAmount) * way); };

    for (int quarter = 0; quarter < CeilToInt(m_fillAmount * Quarters); ++quarter) {
        const float start = static_cast<float>(quarter) / Quarters;
        const Quad source{Vector2(0.5f), edge(start), edge(start + Eighth), edge(start + 2.0f * Eighth)};
        Quad corners = source;
        for (Vector2& corner : corners)
            corner = PointIn(rect, corner);
        painter.Picture(m_sprite.Get(), corners, source);
    }
}

}  // namespace hg

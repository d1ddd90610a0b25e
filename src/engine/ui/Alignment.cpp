/*
 * Turns alignments into names and fractions, and margins into data and back.
 */
#include "engine/ui/Alignment.h"

namespace hg {

void Describe(EnumType<Alignment>& type) {
    type.Value("BottomLeft", Alignment::BottomLeft);
    type.Value("Bottom", Alignment::Bottom);
    type.Value("BottomRight", Alignment::BottomRight);
    type.Value("Left", Alignment::Left);
    type.Value("Center", Alignment::Center);
    type.Value("Right", Alignment::Right);
    type.Value("TopLeft", Alignment::TopLeft);
    type.Value("Top", Alignment::Top);
    type.Value("TopRight", Alignment::TopRight);
}

Vector2 FractionOf(Alignment alignment) {
    constexpr int PlacesInRow = 3;
    const int place = static_cast<int>(alignment);
    // Relies on the enum running row by row from the bottom: `TopRight` is 8, so column 2 and row
    // 2, halved to (1, 1).
    return Vector2(place % PlacesInRow, place / PlacesInRow) * 0.5f;
}

void FromData(Margins& margins, const Data& data) {
    const Data::List sides = data.IsNumber() ? Data::List{data} : data.AsList();
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4)
        data.ThrowExpected("one, two or four numbers");
    // Shorter lists repeat: [4, 8] gives left 4, bottom 8, right 4, top 8. Three numbers would
    // wrap unevenly and are refused above.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()].AsFloat(); };
    margins = {side(0), side(1), side(2), side(3)};
}

Data ToData(const Margins& margins) {
    // Writes four numbers, whichever form was read.
    return Data::List{margins.Left, margins.Bottom, margins.Right, margins.Top};
}

}  // namespace hg

/*
 * Reads anchors from a name or four numbers, and writes them as numbers, so a name does not
 * survive a round trip: "Fill" comes back as [0, 0, 1, 1].
 */
#include "engine/ui/Anchors.h"

#include "engine/data/Codec.h"
#include "engine/ui/Alignment.h"

#include <algorithm>

namespace hg {
namespace {

struct StretchedAnchors {
    std::string_view Name;
    Anchors Value;
};

// Names that stretch along at least one axis; the unstretched ones come from `Alignment`.
const StretchedAnchors Stretched[] = {
    {"Fill", Anchors::Fill()},
    {"TopEdge", {{0.0f, 1.0f}, {1.0f, 1.0f}}},
    {"Across", {{0.0f, 0.5f}, {1.0f, 0.5f}}},
    {"BottomEdge", {{0.0f, 0.0f}, {1.0f, 0.0f}}},
    {"LeftEdge", {{0.0f, 0.0f}, {0.0f, 1.0f}}},
    {"Upright", {{0.5f, 0.0f}, {0.5f, 1.0f}}},
    {"RightEdge", {{1.0f, 0.0f}, {1.0f, 1.0f}}},
};

Anchors AnchorsNamed(const Data& name) {
    const auto* stretched = std::ranges::find(Stretched, name.AsText(), &StretchedAnchors::Name);
    if (stretched != std::end(Stretched))
        return stretched->Value;
    // Equal corners mean no stretching: "TopLeft" gives (0, 1) for both `Min` and `Max`.
    const Vector2 point = FractionOf(static_cast<Alignment>(EnumType<Alignment>::Instance().Read(name)));
    return {point, point};
}

}  // namespace

void FromData(Anchors& anchors, const Data& data) {
    if (data.IsText()) {
        anchors = AnchorsNamed(data);
        return;
    }
    // The first two numbers are the lower left corner, the last two the upper right.
    Vector4 corners;
    FromData(corners, data);
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
}

Data ToData(const Anchors& anchors) {
    return ToData(Vector4(anchors.Min, anchors.Max));
}

}  // namespace hg

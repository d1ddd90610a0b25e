/*
 * Checks where interface elements end up on the screen. The canvas is laid out for 1280 by 720 and
 * scaled to the real screen, with y counted from the bottom. Tests load a small canvas, change the
 * screen, the tree or a setting, and compare rectangles given as left, bottom, right and top. Most
 * changes must show in the next ScreenRect without a frame being run.
 */
#include "engine/scene/Objects.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "support/InterfaceTest.h"

namespace hg {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    static Rect RectOf(std::string_view path) { return At<Element>(path).ScreenRect(); }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenFromSquareToWide) {
    LoadCanvas(R"(
        {"name": "Corner", "components": {"Element": {"Anchor": "TopRight", "Size": [100, 50], "Position": [-10, -20]}}},
        {"name": "Bare", "children": [
            {"name": "Bar", "components": {"Element": {"Anchor": "BottomEdge", "Size": [-40, 30]}}}]})");
    // The right edge is 1280 - 10 = 1270 and the top 720 - 20 = 700.
    EXPECT_THAT(RectOf("C/Corner"), Spans(1170, 650, 1270, 700));
    // Bare has no element of its own, so Bar is measured against the canvas. Its width of -40
    // means 40 less than the full width, 20 on each side.
    EXPECT_THAT(RectOf("C/Bare/Bar"), Spans(20, 0, 1260, 30));

    Screen::SetSize(3360, 1440);
    // On a wide screen the scale follows the height, 1440 / 720 = 2, so margins and sizes double.
    EXPECT_THAT(RectOf("C/Corner"), Spans(3140, 1300, 3340, 1400));
    EXPECT_THAT(RectOf("C/Bare/Bar"), Spans(40, 0, 3320, 60));

    Screen::SetSize(480, 480);
    // The scale here is 0.5, between 480 / 1280 = 0.375 and 480 / 720 = 0.67.
    EXPECT_THAT(RectOf("C/Corner"), Spans(425, 445, 475, 470));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheElementForGood) {
    LoadCanvas(R"({"name": "Knob", "components": {"Element": {"Anchor": "BottomLeft", "Size": [10, 10]}}})");
    Screen::SetSize(2560, 1440);
    RunFrames();
    Element& knob = At<Element>("C/Knob");

    // The transform is in screen pixels and the element's position in canvas units, so at scale 2
    // a move to 200 is stored as 100. The stored value then holds when the screen shrinks.
    knob.GetTransform().SetPosition({200.0f, 100.0f, 0.0f});
    EXPECT_EQ(knob.Position(), Vector2(100.0f, 50.0f));

    Screen::SetSize(1280, 720);
    EXPECT_THAT(knob.ScreenRect(), Spans(100, 50, 110, 60));
}

TEST_F(LayoutTest, CopiesAndNewParentsKeepTheAnchoredPosition) {
    LoadCanvas(R"(
        {"name": "Box", "components": {"Element": {"Anchor": "BottomLeft", "Size": [200, 200]}}},
        {"name": "Pin", "components": {"Element": {"Anchor": "TopLeft", "Size": [10, 10], "Position": [5, -5]}}})");
    Transform& box = At("C/Box").GetTransform();

    // The copy keeps its offset of (5, -5) but measures it from the box's top left corner at y =
    // 200, which puts its top at 195.
    EXPECT_THAT(Objects::Copy(At<Element>("C/Pin"), {.Parent = box})->ScreenRect(), Spans(5, 185, 15, 195));

    Element& pin = At<Element>("C/Pin");
    // Keeping the world pose leaves the pin where it was on the screen, so its offset from the box
    // has to change. Clearing the offset then brings it to the corner of the box.
    pin.GetTransform().SetParent(box, Transform::Keep::WorldPose);
    EXPECT_THAT(pin.ScreenRect(), Spans(5, 705, 15, 715));
    pin.SetPosition({});
    EXPECT_THAT(pin.ScreenRect(), Spans(0, 190, 10, 200));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAsTheyComeGoAndChangePlaces) {
    LoadCanvas(R"(
        {"name": "L", "components": {"Element": {"Anchor": "BottomLeft", "Size": [100, 0], "FitHeight": true},
                                     "ColumnLayout": {"Spacing": 10, "Padding": 5}}, "children": [
            {"name": "A", "components": {"Element": {"Size": [0, 20]}}},
            {"name": "B", "components": {"LayoutItem": {"PreferredHeight": 40}}},
            {"name": "Loose", "components": {"LayoutItem": {"Ignore": true}}}]})");
    // The height is 5 + 20 + 10 + 40 + 5 = 80, filled from the top. The ignored child adds nothing
    // and keeps its own rectangle.
    EXPECT_THAT(RectOf("C/L/A"), Spans(5, 55, 95, 75));
    EXPECT_THAT(RectOf("C/L/B"), Spans(5, 5, 95, 45));
    EXPECT_THAT(RectOf("C/L/Loose"), Spans(0, 0, 100, 80));

    At("C/L/B").GetTransform().SetSiblingIndex(0);
    EXPECT_THAT(RectOf("C/L/A"), Spans(5, 5, 95, 25));

    At<LayoutItem>("C/L/B").SetPreferredHeight(16.0f);
    // 5 + 16 + 10 + 20 + 5 = 56.
    EXPECT_THAT(RectOf("C/L"), Spans(0, 0, 100, 56));

    At("C/L/A").SetActive(false);
    // A hidden child takes its spacing with it: 5 + 16 + 5 = 26.
    EXPECT_THAT(RectOf("C/L"), Spans(0, 0, 100, 26));

    At("C/L/B").Destroy();
    // Destroy takes effect during the frame, and after it only the padding of 10 remains.
    RunFrames();
    EXPECT_THAT(RectOf("C/L"), Spans(0, 0, 100, 10));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndGrowsWithWrappedText) {
    LoadCanvas(R"(
        {"name": "L", "components": {"Element": {"Anchor": "BottomLeft", "Size": [300, 0], "FitHeight": true},
                                     "RowLayout": {"Stretch": false, "Align": "Left"}}, "children": [
            {"name": "Icon", "components": {"Element": {"Size": [100, 10]}}},
            {"name": "Text", "components": {"LayoutItem": {"Grow": 1},
                                            "Label": {"Text": "One", "Size": 30, "LineSpacing": 1}}}]})");
    // The icon keeps its 100 and the text, the only one that grows, takes the other 200.
    EXPECT_THAT(RectOf("C/L/Text"), Spans(100, 0, 300, 30));

    At<Label>("C/L/Text").SetText("Слишком длинная строка");
    // The longer text wraps to two lines of 30, and the row grows with it. The icon is not
    // stretched and stays centred at (60 - 10) / 2 = 25.
    EXPECT_THAT(RectOf("C/L/Text"), Spans(100, 0, 300, 60));
    EXPECT_THAT(RectOf("C/L/Icon"), Spans(0, 25, 100, 35));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    LoadCanvas(R"(
        {"name": "G", "components": {"Element": {"Anchor": "BottomLeft", "Size": [50, 100]},
                                     "GridLayout": {"CellSize": [20, 10], "Spacing": [10, 5]}}, "children": [
            {"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}},
            {"name": "C", "components": {"Image": {}}}]})");
    // Two cells and one gap fill the width exactly, 20 + 10 + 20 = 50, so the third cell starts a
    // new row.
    EXPECT_THAT(RectOf("C/G/B"), Spans(30, 90, 50, 100));
    EXPECT_THAT(RectOf("C/G/C"), Spans(0, 75, 20, 85));

    GridLayout& grid = At<GridLayout>("C/G");
    // Cells may overlap: each now starts 12 after the last, so the third spans 28 to 48 and fits
    // in the first row again.
    grid.SetSpacing({-8.0f, 0.0f});
    grid.SetPadding({.Left = 4.0f});
    EXPECT_THAT(RectOf("C/G/C"), Spans(28, 90, 48, 100));
}

}  // namespace

}  // namespace hg

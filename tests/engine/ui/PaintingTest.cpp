/*
 * Checks what the interface paints by reading the vertices of the draw list instead of pixels.
 * Most tests load a single element through LoadGraphic and then look at the number of quads, their
 * colours or the box around them. These helpers ask Canvases::Paint anew on each call, so a change
 * to a component shows without running a frame in between.
 */
#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/InterfaceTest.h"

#include <glm/common.hpp>

namespace hg {
namespace {

class PaintingTest : public InterfaceTest {
protected:
    /// One element of 200 by 100 in the bottom left corner.
    void LoadGraphic(std::string_view component) {
        LoadCanvas(fmt::format(
            R"({{"name": "G", "components": {{"Element": {{"Anchor": "BottomLeft", "Size": [200, 100]}}, {}}}}})",
            component));
    }

    static std::size_t QuadCount() { return Canvases::Paint().Vertices.size() / DrawList::QuadCorners; }
    // Reads the first corner only, and throws when there is no such quad.
    static Color32 ColorOfQuad(std::size_t quad) {
        return Canvases::Paint().Vertices.at(quad * DrawList::QuadCorners).Color;
    }

    static Rect PaintedBox() {
        // Starts inside out, with the minimum at the far corner and the maximum at zero, so the
        // first vertex sets both. It stays inside out if nothing is painted.
        Rect box{Screen::Size(), {}};
        for (const OverlayVertex& vertex : Canvases::Paint().Vertices)
            box = {glm::min(box.Min, vertex.Position), glm::max(box.Max, vertex.Position)};
        return box;
    }
};

TEST_F(PaintingTest, AFilledImageCoversItsShare) {
    // A quarter of 200 by 100 is a strip 50 wide or 25 high, lying at the side where the filling
    // starts. The two round directions start at the top, so a quarter turn covers the upper right
    // or the upper left quadrant.
    const std::pair<std::string, testing::Matcher<Rect>> cases[] = {
        {"Right", Spans(0, 0, 50, 100)},
        {"Left", Spans(150, 0, 200, 100)},
        {"Up", Spans(0, 0, 200, 25)},
        {"Down", Spans(0, 75, 200, 100)},
        {"Clockwise", Spans(100, 50, 200, 100)},
        {"CounterClockwise", Spans(0, 50, 100, 100)},
    };
    for (const auto& [direction, covered] : cases) {
        LoadGraphic(R"("Image": {"FillAmount": 0.25, "FillDirection": ")" + direction + "\"}");
        EXPECT_THAT(PaintedBox(), covered) << direction;
        At<Image>("C/G").SetFillAmount(0.0f);
        EXPECT_EQ(QuadCount(), 0u) << direction;
    }
}

TEST_F(PaintingTest, TextBreaksBetweenWordsAndOnlyInsideOneThatIsTooLong) {
    // At size 20 a letter takes 10.5, so ten take 105 of the 108 and an eleventh makes 115.5.
    // Hence "aaaa bbbbb" fits and "aaaa bbbbbb" does not. Spaces at the end add no line, Cyrillic
    // counts by letters and not by bytes, "\r\n" is one break, and a stray byte adds no line.
    const std::pair<std::string, float> linesOfTexts[] = {
        {"", 0},           {"aaaa bbbbb", 1},  {"aaaa bbbbbb", 2}, {"aaaaaaaaaa   ", 1},
        {"a\n\nb", 3},     {"aaaaaaaaaaa", 2}, {"жжжжжжжжжж", 1},  {"a bbbbbbbbb c", 3},
        {"a\r\nb\xFF", 2},
    };

    // Each letter of this face is 0.525 em wide, so ten fit.
    LoadGraphic(R"("Label": {"Font": "fonts/typewriter.json", "Size": 20, "LineSpacing": 1})");
    Label& label = At<Label>("C/G");
    for (const auto& [text, lines] : linesOfTexts) {
        label.SetText(text);
        EXPECT_EQ(label.ContentHeight(108.0f), lines * 20.0f) << text;
    }
}

TEST_F(PaintingTest, TextAlignsAndShrinksToFit) {
    LoadGraphic(R"("Label": {"Text": "Hi", "Align": "TopRight"})");
    EXPECT_GT(PaintedBox().Min.x, 170.0f);
    EXPECT_GT(PaintedBox().Min.y, 70.0f);

    LoadGraphic(R"("Label": {"Text": "Достопримечательность", "Size": 60, "MinSize": 10})");
    // Whole at size 60, the word would be far wider than 200. It has to shrink until it just fills
    // the width, not break into a second line.
    EXPECT_NEAR(PaintedBox().Max.x, 200.0f, 10.0f);
    EXPECT_LT(PaintedBox().Height(), 30.0f) << "one line, with the word whole";
}

TEST_F(PaintingTest, TagsStyleRichTextAndAreOtherwiseShown) {
    LoadGraphic(R"("Label": {"Rich": true, "Text": "a<color=#FF0000>b<COLOR=#00FF0080>c</COLOR>d</color>e"})");
    const Color32 white{255, 255, 255};
    const Color32 red{255, 0, 0};
    EXPECT_THAT((std::vector{ColorOfQuad(0), ColorOfQuad(1), ColorOfQuad(2), ColorOfQuad(3), ColorOfQuad(4)}),
                testing::ElementsAre(white, red, Color32{0, 255, 0, 128}, red, white));

    Label& label = At<Label>("C/G");
    const auto widthOf = [&](std::string_view text) {
        label.SetText(text);
        return label.ContentWidth();
    };
    EXPECT_GT(widthOf("<b>rift</b>"), widthOf("rift"));
    // The sum is 2 + 0.5 + 1 if the label's default size is 24. So a percentage is taken of the
    // label's own size; taken of the enclosing 48, it would make the sum 4.
    EXPECT_FLOAT_EQ(widthOf("<size=48>a</size><size=50%>a</size></size>a"), widthOf("a") * 3.5f);

    // An unknown tag, a negative size and an unfinished tag all stay as text. The 14 characters
    // are ASCII without spaces, so bytes and quads can be compared.
    label.SetText("<x><size=-1><b");
    EXPECT_EQ(QuadCount(), label.Text().size());

    LoadGraphic(R"("Label": {"Text": "<b>"})");
    EXPECT_EQ(QuadCount(), 3u);
}

TEST_F(PaintingTest, GroupsMultiplyTheirAlphaAndAHiddenOneDrawsNothing) {
    LoadCanvas(R"({"name": "A", "components": {"ElementGroup": {"Alpha": 0.5}}, "children": [
        {"name": "B", "components": {"ElementGroup": {"Alpha": 0.4}, "Image": {}}}]})");
    // The alphas multiply to 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(ColorOfQuad(0).A, 51);
    At<ElementGroup>("C/A").SetAlpha(0.0f);
    EXPECT_EQ(QuadCount(), 0u);
}

TEST_F(PaintingTest, TheSamplerIsAFewDrawsAndIsPaintedAgainOnlyAfterAChange) {
    LoadScene(R"({"name": "C", "template": "templates/ui/sampler.json"})");
    RunFrames(2);
    EXPECT_EQ(Canvases::Paint().Batches.size(), 3u) << "before, in and after the clipped list";

    const std::uint64_t version = Canvases::Paint().Version;
    // Setting a text equal to the present one must not count as a change. The check holds only
    // while the template's title reads exactly this.
    At<Label>("C/Panel/Title").SetText("FIELD KIT");
    RunFrames(3);
    EXPECT_EQ(Canvases::Paint().Version, version);

    At("C/Panel/Gauge").GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    EXPECT_NE(Canvases::Paint().Version, version);
}

TEST_F(PaintingTest, LooseTextLastsOneFrame) {
    Canvases::DrawText("60 fps", {{}, Screen::Size()}, {.Size = 14.0f, .Align = Alignment::BottomLeft});
    // The space has no quad, which leaves five for six characters.
    EXPECT_EQ(QuadCount(), 5u);
    EXPECT_LT(PaintedBox().Max.y, 20.0f);
    RunFrames();
    EXPECT_EQ(QuadCount(), 0u);
}

TEST_F(PaintingTest, ABrokenPictureOrFontNamesItsFile) {
    WriteData("bad.png", "not a picture");
    WriteData("bad.ttf", "not a font");
    WriteData("font.json", R"({"type": "Font", "Regular": "bad.ttf"})");
    EXPECT_THAT([&] { LoadGraphic(R"("Image": {"Sprite": "bad.png"})"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("bad.png")));
    EXPECT_THAT([&] { LoadGraphic(R"("Label": {"Font": "font.json"})"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("bad.ttf")));

    // Pixels behind a sound header are decoded apart from the load, and found broken when first drawn.
    WriteData("cut.png", DataFiles::Read("textures/ui/panel.png").substr(0, 100));
    LoadGraphic(R"("Image": {"Sprite": "cut.png"})");
    EXPECT_EQ(QuadCount(), 1u);
    // Painting a second time must not report the same broken file again, so one error is expected
    // below for two paints.
    EXPECT_EQ(QuadCount(), 1u);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cut.png")));
}

}  // namespace

}  // namespace hg

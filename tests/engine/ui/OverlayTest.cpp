/*
 * Draws small scenes and checks the pixels read back from the screen. A test that needs a picture
 * writes it as a PNG into the user folder, which has to be among the data folders before the scene
 * that names it loads. Show loads the scene, lets it run and returns the result, with the top row
 * first.
 */
#include "engine/data/DataFiles.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Label.h"
#include "support/WindowTest.h"

#include <algorithm>

namespace hg {
namespace {

/// A black screen of 320 by 180, where a unit is a pixel.
class OverlayTest : public WindowTest {
protected:
    Picture Show(std::string_view children) {
        LoadScene(fmt::format(
            R"({{"name": "C", "components": {{"Canvas": {{"ReferenceSize": [320, 180]}}}}, "children": [{}]}})",
            children));
        RunFrames();
        return Graphics::ReadPicture();
    }
};

TEST_F(OverlayTest, PicturesStandUprightBlendAndAreClipped) {
    const Color32 red{255, 0, 0};
    const Color32 blue{0, 0, 255};
    const std::string file = UserFolder() / "flag.png";
    Picture{1, 2, {red, blue}}.WritePng(file);
    DataFiles::AddFolder(UserFolder());

    const Picture picture = Show(R"(
        {"name": "Flag", "components": {"Image": {"Sprite": "flag.png"}}},
        {"name": "Window", "components": {"Element": {"Anchor": [0.5, 0, 1, 1], "ClipChildren": true}}, "children": [
            {"name": "Veil", "components": {"Element": {"Size": [900, 900]}, "Image": {"Color": "#00FF0033"}}}]})");
    EXPECT_EQ(picture.At(0, 0), red);
    EXPECT_EQ(picture.At(159, 179), blue);
    // The veil's alpha is 0x33, or 51 of 255, a fifth: blue keeps 255 * 0.8 = 204 and green gains
    // 255 * 0.2 = 51. The window starts at half of 320, so column 160 is the first to be veiled.
    EXPECT_EQ(picture.At(160, 179), (Color32{0, 51, 204}));
}

TEST_F(OverlayTest, APictureDrawnSmallShowsTheMeanOfItsPixelsOnASharedSheetOrItsOwn) {
    DataFiles::AddFolder(UserFolder());
    // Taking the first place on the shared sheet, it puts the next picture where a level's corner is not the sheet's.
    Picture{40, 40, std::vector<Color32>(1600, Color32{0, 255, 0})}.WritePng(UserFolder() / "green.png");
    for (const int size : {64, 520}) {
        Picture checks{size, size, {}};
        for (int index = 0; index < size * size; ++index)
            checks.Pixels.push_back((index / size + index % size) % 2 == 0 ? Color32{255, 0, 0} : Color32{0, 0, 255});
        const std::string file = fmt::format("checks{}.png", size);
        checks.WritePng(UserFolder() / file);

        const Picture picture = Show(fmt::format(R"(
            {{"name": "Green", "components": {{"Element": {{"Anchor": "TopLeft", "Size": [20, 20], "Position": [10, -10]}},
                                               "Image": {{"Sprite": "green.png"}}}}}},
            {{"name": "Checks", "components": {{"Element": {{"Size": [8, 8]}}, "Image": {{"Sprite": "{}"}}}}}})",
                                                 file));
        // At 8 by 8, one screen pixel covers 8 by 8 checks of the smaller picture and 65 by 65 of
        // the larger, so red and blue both average about 127.5. Sampling a single check would give
        // 255 or 0, and any green would have leaked in from the neighbouring picture.
        const Color32 middle = picture.At(160, 90);
        EXPECT_NEAR(middle.R, 128, 2) << size;
        EXPECT_EQ(middle.G, 0) << size;
        EXPECT_NEAR(middle.B, 128, 2) << size;
    }
}

TEST_F(OverlayTest, ALetterFirstSeenLaterHasSharpEdgesHoweverLarge) {
    Show(R"({"name": "L", "components": {"Label": {"Text": "I", "Size": 400, "Align": "Center"}}})");
    At<Label>("C/L").SetText("П");
    RunFrames();

    const Picture picture = Graphics::ReadPicture();
    // Half of the 320 * 180 pixels is the start of row 90. With an odd height the span would begin
    // in the middle of a row.
    const auto row = std::span(picture.Pixels).subspan(picture.Pixels.size() / 2, picture.Width);
    const auto isGrey = [](Color32 pixel) { return pixel.R > 0 && pixel.R < 255; };
    EXPECT_GT(std::ranges::count(row, 255, &Color32::R), 60) << "two stems";
    EXPECT_LE(std::ranges::count_if(row, isGrey), 6) << "about a pixel for each of their sides";
}

}  // namespace

}  // namespace hg

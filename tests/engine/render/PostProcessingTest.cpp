/*
 * Checks colour grading, depth of field and the vignette, and that a picture written as PNG reads
 * back unchanged. The tests edit the fixture's profile between shots, and the volume in the scene
 * picks the changes up. The expected result depends on the quality level in some cases, so the
 * tests set the level themselves.
 */
#include "engine/render/PostProcessing.h"

#include "PictureTest.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Quality.h"
#include "support/Near.h"

#include <algorithm>

namespace hg {
namespace {

class PostProcessingTest : public PictureTest {
protected:
    // The volume keeps referring to the fixture's member, so later edits of m_profile show in the
    // next shot.
    PostProcessingTest() { Add<PostProcessingVolume>().Profile = m_profile; }

    PostProcessingProfile m_profile;
};

TEST_F(PostProcessingTest, SaturationDrainsToGreyAtEveryLevel) {
    AddFlatBoard({0, 0, 5}, 4, "#C04020");
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        Quality::SetLevel(level);
        m_profile.ColorGrading = {.Saturation = 0};
        Shoot();
        // #C04020 is 192, 64 and 32 out of 255: the colour must pass through neutral grading
        // unchanged.
        EXPECT_TRUE(Near(ColorAt({0, 0, 5}), {0.753f, 0.251f, 0.125f}, 0.01f));

        m_profile.ColorGrading->Saturation = -100;
        EXPECT_TRUE(std::ranges::all_of(Shoot().Pixels, [](Color32 p) { return p.R == p.G && p.G == p.B; }));
        // A black picture would count as grey too, so the board must still be bright.
        EXPECT_GT(BrightnessAt({0, 0, 5}), 0.3f);
    }
}

TEST_F(PostProcessingTest, TheBlurSoftensFarEdgesOnly) {
    AddFlatBoard({-2, 0, 4}, 2, "#FFFFFF");
    // Ten times as far and ten times as large, this board looks the same size as the near one,
    // mirrored to the right half. Only depth can make their edges differ.
    AddFlatBoard({20, 0, 40}, 20, "#FFFFFF");
    const auto softPixels = [](const Picture& picture, int fromX) {
        int count = 0;
        for (int x = fromX; x < fromX + picture.Width / 2; ++x) {
            // On black with white boards, a red value in between belongs to a blurred edge. Only
            // the middle row is counted.
            const int red = picture.At(x, picture.Height / 2).R;
            count += red > 20 && red < 235 ? 1 : 0;
        }
        return count;
    };

    for (const bool isActive : {false, true}) {
        m_profile.DepthOfField = {.Active = isActive, .Radius = 0.03f};
        const Picture& picture = Shoot();
        EXPECT_EQ(softPixels(picture, 0), 0);
        EXPECT_EQ(softPixels(picture, picture.Width / 2) > 6, isActive);
    }
}

TEST_F(PostProcessingTest, LowGoesWithoutTheVignetteAndItsPass) {
    Atmosphere::Current().FogColor = {0.5f, 0.5f, 0.5f};
    m_profile.Vignette = 0.6f;
    for (const int level : {0, 1}) {
        Quality::SetLevel(level);
        Shoot();
        EXPECT_EQ(BrightnessAt({1.6f, 0.9f, 1}) < BrightnessAt({0, 0, 1}) - 0.1f, level > 0);
        // The scene has no boards, so the vignette's own pass is the one draw call at level 1, and
        // level 0 has none.
        EXPECT_EQ(Graphics::Statistics().DrawCalls, level);
    }
}

TEST_F(PostProcessingTest, APictureSurvivesBeingWrittenAsPng) {
    AddFlatBoard({1, 1, 3}, 2, "#4080C0");
    const Picture& picture = Shoot();
    picture.WritePng(UserFolder() / "shot.png");
    DataFiles::AddFolder(UserFolder());

    EXPECT_EQ(Resources::Load<Texture>("shot.png")->Decode().Pixels, picture.Pixels);
    // The folder "nowhere" doesn't exist, and a failed write must be reported by an exception.
    EXPECT_THROW(picture.WritePng(UserFolder() / "nowhere/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace hg

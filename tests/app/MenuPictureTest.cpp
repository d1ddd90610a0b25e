/*
 * Draws the menu scene offscreen from the test's point of view and judges it by averages over its
 * pixels instead of by stored pictures. The fixture sets the quality level, loads the scene, hides
 * its interface and lets it run for a second. Each test then takes a picture, changes one thing
 * such as the lamp, the fog or the saturation, and compares it with another picture or a fixed
 * bound. Every test runs once at level 0 and once at level 2.
 */
#include "app/GameComponents.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Vegetation.h"
#include "support/WindowTest.h"

namespace hg {
namespace {

float Brightness(Color32 pixel) {
    return static_cast<float>(pixel.R + pixel.G + pixel.B) / 3.0f;
}

// The spread between the strongest and the weakest channel: (200, 150, 120) gives 80, and any grey
// gives 0.
float Colorfulness(Color32 pixel) {
    return static_cast<float>(std::max({pixel.R, pixel.G, pixel.B}) - std::min({pixel.R, pixel.G, pixel.B}));
}

/// The mean of `measure(x, y)` over a part of the viewport.
template <class Measure>
float MeanOver(const Rect& part, const Picture& picture, const Measure& measure) {
    const Vector2 size(picture.Width, picture.Height);
    float sum = 0.0f;
    float count = 0.0f;
    // Viewport y grows upwards but picture rows run downwards, so the part is flipped: y from 0.25
    // to 0.5 in a picture 100 high covers rows 50 to 74.
    for (int y = ToInt((1.0f - part.Max.y) * size.y); y < ToInt((1.0f - part.Min.y) * size.y); ++y) {
        for (int x = ToInt(part.Min.x * size.x); x < ToInt(part.Max.x * size.x); ++x) {
            sum += measure(x, y);
            count += 1.0f;
        }
    }
    // The part must cover at least one pixel, or this divides zero by zero.
    return sum / count;
}

float Mean(const Rect& part, const Picture& picture, float (*measure)(Color32)) {
    return MeanOver(part, picture, [&](int x, int y) { return measure(picture.At(x, y)); });
}

constexpr Rect Everything{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// The clearing without its interface, at the quality level of the parameter.
class MenuPicture : public WindowTest, public testing::WithParamInterface<int> {
protected:
    MenuPicture() {
        RegisterGameComponents();
        Quality::SetLevel(GetParam());
        Graphics::SetDrawsEveryFrame(false);
        Scenes::LoadNow("Menu");
        At("Menus").SetActive(false);
        RunSeconds(1.0f);
    }

    static Picture Shoot() {
        Graphics::Draw();
        return Graphics::ReadPicture();
    }

    /// How much of the picture, in levels of 255, is owed to the trees and the undergrowth.
    static float ShareOfForest() {
        // No time passes between the two pictures, so they differ by the forest alone. Absolute
        // differences keep darkened and brightened pixels from cancelling out.
        const Picture with = Shoot();
        At<Vegetation>("Ground/Forest").SetEnabled(false);
        const Picture without = Shoot();
        At<Vegetation>("Ground/Forest").SetEnabled(true);
        return MeanOver(Everything, with, [&](int x, int y) {
            return std::abs(Brightness(with.At(x, y)) - Brightness(without.At(x, y)));
        });
    }
};

TEST_P(MenuPicture, IsGloomyAndBrighterOnTheLampsSide) {
    const auto groundAt = [](Vector3 point) {
        const Vector2 center(Camera::Main()->WorldToViewportPoint(point));
        const Vector2 half(0.05f, 0.025f);
        return Mean({center - half, center + half}, Shoot(), Brightness);
    };
    const Vector3 underLamp = At("Lamp/Light").GetTransform().Position() * Vector3(1.0f, 0.0f, 0.9f);
    const float lit = groundAt(underLamp);
    EXPECT_GT(lit, groundAt(underLamp + Axis::Right * 7.0f) * 1.5f);

    const float whole = Mean(Everything, Shoot(), Brightness);
    EXPECT_GT(whole, 25.0f);
    EXPECT_LT(whole, 90.0f);

    At("Lamp/Light").SetActive(false);
    // `lit` was measured while the lamp still shone; a value of 55 passes only if the same patch
    // now falls below 50.
    EXPECT_GT(lit, groundAt(underLamp) * 1.1f);
}

TEST_P(MenuPicture, FogHidesTheFarTrees) {
    // From beyond the terrain's edge, where the nearest trees are three quarters of the way into the fog.
    At("Camera").GetTransform().SetPosition({0.0f, 5.0f, -32.0f - Atmosphere::Current().FogEnd * 0.75f});
    const float inFog = ShareOfForest();
    EXPECT_GT(inFog, 0.05f) << "they are drawn, however faintly";

    Atmosphere::Current().HasFog = false;
    // The lower bound above gives this ratio its meaning, since with a share of zero in the fog
    // the faintest difference would pass.
    EXPECT_GT(ShareOfForest(), inFog * 5.0f);
}

TEST_P(MenuPicture, IsGreyWithoutSaturation) {
    EXPECT_GT(Mean(Everything, Shoot(), Colorfulness), 8.0f);
    At<PostProcessingVolume>("Camera").Profile->ColorGrading = ColorGrading{.Saturation = -100.0f};
    // Leaves room for rounding: fewer than one pixel in ten may be a single level off grey.
    EXPECT_LT(Mean(Everything, Shoot(), Colorfulness), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(LowAndHigh, MenuPicture, testing::Values(0, 2));

}  // namespace
}  // namespace hg

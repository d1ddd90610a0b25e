/*
 * Photographs simple boards under different lights, fog and quality levels and compares the
 * brightness or colour around chosen points. The tests change lights, materials or the current
 * atmosphere first and then take a shot, since colours are read from the last picture and not from
 * the live scene. Some also compare triangle counts, where a board is two triangles, to tell what
 * was left undrawn from what merely can't be seen.
 */
#include "PictureTest.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "support/Near.h"

namespace hg {
namespace {

constexpr Vector3 Left{-3, 0, 5};
constexpr Vector3 Middle{0, 0, 5};
constexpr Vector3 Right{3, 0, 5};

/// A grey wall fills the view, and nothing lights it yet.
class LightingTest : public PictureTest {
protected:
    LightingTest() : m_wall(AddBoard(Middle, 30, R"("Color": "#A0A0A0")")) {
        Atmosphere::Current().AmbientLight = Colors::Black;
    }

    MeshRenderer& m_wall;
};

TEST_F(LightingTest, ALampLightsItsOwnSideInItsColourAsFarAsItsRange) {
    Light& lamp = Add<Light>({-3, 0, 4});
    lamp.Color = {1.0f, 0.5f, 0.1f};
    // The lamp is 1 m in front of the wall. Middle is 3.2 m away and within its range, Right is
    // 6.1 m away and beyond it.
    lamp.Range = 5;
    Shoot();
    EXPECT_GT(BrightnessAt(Left), BrightnessAt(Middle) + 0.15f);
    EXPECT_GT(BrightnessAt(Middle), 0.01f);
    EXPECT_LT(BrightnessAt(Right), 0.01f);
    EXPECT_GT(ColorAt(Left).r, ColorAt(Left).b + 0.3f);

    lamp.SetEnabled(false);
    Shoot();
    EXPECT_LT(BrightnessAt(Left), 0.01f);
}

TEST_F(LightingTest, TheMoonLightsWhatFacesItAndProbesReplaceTheOpenAir) {
    Light& moon = Add<Light>();
    moon.Kind = LightKind::Directional;
    Shoot();
    EXPECT_GT(BrightnessAt(Middle), 0.5f);

    // The moon now shines away from the wall, so what is left to see is the ambient light.
    moon.GetTransform().SetEulerAngles({0, 180, 0});
    Atmosphere::Current().AmbientLight = {0, 0, 1};
    Atmosphere::Current().ProbeLight = {1, 0, 0};
    Shoot();
    // Normalizing takes the brightness out, so only the hue is compared.
    EXPECT_TRUE(Near(Normalized(ColorAt(Middle)), {0, 0, 1}, 0.02f));

    m_wall.GetMaterial()->SetFloat("_ProbesOn", 1);
    Shoot();
    EXPECT_TRUE(Near(Normalized(ColorAt(Middle)), {1, 0, 0}, 0.02f));
}

TEST_F(LightingTest, TheTorchKeepsToItsConeOutranksBrighterLampsAndCastsAShadowAboveLow) {
    Light& torch = Add<Light>({3, 0, 0});
    torch.Kind = LightKind::Spot;
    torch.Range = 20;
    torch.CastsShadow = true;
    // Halfway between torch and wall, the 0.4 m board throws a shadow 0.8 m wide around Right. The
    // camera sees the board in line with x = 5.6 to 6.4 on the wall, so it doesn't cover the
    // places measured.
    AddBoard({3, 0, 2.5f}, 0.4f);
    // As many strong lamps as one draw may take shine on the same wall. Their range of 1 m keeps
    // them away from the places measured, so if they pushed the torch out, its spot would go dark.
    for (int count = 0; count < QualityLevel::MaxLampsPerDraw; ++count) {
        Light& rival = Add<Light>({-6, 0, 4.9f});
        rival.Intensity = 50;
        rival.Range = 1;
    }

    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(level);
        Shoot();
        EXPECT_GT(BrightnessAt({3, 0.8f, 5}), 0.3f);
        // Middle is 3 m off the torch's axis at a distance of 5 m, about 31 degrees, and so
        // outside the cone.
        EXPECT_LT(BrightnessAt(Middle), 0.01f);
        EXPECT_EQ(BrightnessAt(Right) < 0.01f, level > 0);
    }
}

TEST_F(LightingTest, ANormalMapTiltsTheSurfaceRightForRedAndUpForGreen) {
    Light& moon = Add<Light>();
    moon.Kind = LightKind::Directional;
    const auto brightnessLitFrom = [&](Vector3 side) {
        // Places the moon's light on the given side and a little in front of the wall, shining
        // back at it.
        moon.GetTransform().SetRotation(LookRotation(Vector3(0, 0, 0.5f) - side));
        Shoot();
        return BrightnessAt(Middle);
    };
    // A channel of 220 stands for 0.73 and 128 for about 0, so each texel tilts the normal by 45
    // degrees, to the right or up.
    for (const auto& [texel, side] : {std::pair{Color32{220, 128, 220}, Axis::Right}, {{128, 220, 220}, Axis::Up}}) {
        Texture map(Picture{1, 1, {texel}});
        m_wall.GetMaterial()->NormalMap = map;
        EXPECT_GT(brightnessLitFrom(side), brightnessLitFrom(-side) + 0.3f);
    }
}

TEST_F(LightingTest, LeavesLookAlikeWhetherLitByVertexOrByPixel) {
    Atmosphere::Current().HasFog = true;
    Atmosphere::Current().FogColor = {0.0f, 0.0f, 0.9f};
    Add<Light>({1, 0, 1}).Color = {1.0f, 0.3f, 0.0f};
    // This board hides the wall at the centre of the view. ColorAt(Middle) therefore reads the
    // board, although it is a metre nearer than the point asked for.
    AddBoard({0, 0, 4}, 0.5f, R"("Alpha": "Cutout")");
    Shoot();
    const Vector3 byPixel = ColorAt(Middle);

    Quality::SetLevel(0);
    Shoot();
    // Without this, two equally dark pictures would pass as alike.
    EXPECT_GT(byPixel.r, 0.3f);
    EXPECT_TRUE(Near(ColorAt(Middle), byPixel, 0.02f));
}

using FogTest = PictureTest;

TEST_F(FogTest, ThickensWithDistanceAndDepthUntilThingsAreTheSkyAndAreNotDrawn) {
    Atmosphere& air = Atmosphere::Current();
    air.HasFog = air.HasSky = true;
    air.FogColor = {0.6f, 0.7f, 0.8f};
    air.FogEnd = 40;
    const Vector3 near{-5, 0, 5};
    // High and low are equally far from the camera, so only their height can make the fog differ.
    const Vector3 high{0, 5, 20};
    const Vector3 low{0, -5, 20};
    // This is 39.9 m away, just short of the fog's end: still drawn, but already in the colour of
    // the fog. The board at (-20, 0, 45) is 49 m away and is skipped.
    const Vector3 last{20, 0, 34.5f};
    for (const Vector3 place : {near, high, low, last, Vector3(-20, 0, 45)})
        AddFlatBoard(place, 3, "#000000");

    Shoot();
    EXPECT_LT(BrightnessAt(near), BrightnessAt(high) - 0.1f);
    EXPECT_LT(BrightnessAt(high) + 0.05f, BrightnessAt(low));
    EXPECT_TRUE(Near(ColorAt(last), {0.6f, 0.7f, 0.8f}, 0.01f));
    EXPECT_TRUE(Near(ColorAt({-20, 0, 45}), ColorAt(last), 0.01f));
    const int triangles = Graphics::Statistics().Triangles;

    air.HasFog = false;
    Shoot();
    EXPECT_LT(BrightnessAt(last), 0.01f);
    // The two extra triangles are the board that the fog had kept from being drawn.
    EXPECT_EQ(Graphics::Statistics().Triangles, triangles + 2);
}

TEST_F(FogTest, GlowsAroundALampButNotThroughWhatStandsWellInFrontOfIt) {
    Atmosphere::Current().HasFog = true;
    Light& lamp = Add<Light>({0, 0, 10});
    lamp.GlowRadius = 4;
    // Seen from the camera, the board covers x from 0.25 to 6.75 at the lamp's depth. It hides the
    // right half of the glow and leaves the left half free.
    AddFlatBoard({0.7f, 0, 2}, 1.3f, "#000000");

    Shoot();
    EXPECT_GT(BrightnessAt({-0.6f, 0, 10}), 0.1f);
    EXPECT_LT(BrightnessAt({0.6f, 0, 10}), 0.01f);
    EXPECT_LT(BrightnessAt({-6, 0, 10}), 0.01f);
}

/// Fog ending at 20 m, so that a landmark shows out to 50 m.
class FarSightTest : public PictureTest {
protected:
    FarSightTest() {
        Atmosphere& air = Atmosphere::Current();
        air.HasFog = true;
        air.FogColor = {0.5f, 0.5f, 0.5f};
        air.FogEnd = 20;
    }

    MeshRenderer& AddLandmark(Vector3 center, std::string_view material) {
        MeshRenderer& board = AddBoard(center, 3, material);
        board.SeenFromAfar = true;
        return board;
    }
};

TEST_F(FarSightTest, ALandmarkShowsPastTheFogByItsLampsAndByWhatRisesAboveTheTrees) {
    constexpr std::string_view Lamp = R"("Color": "#000000", "Emission": "#FFFFFF")";
    constexpr std::string_view Black = R"("Shader": "shaders/unlit.json", "Color": "#000000")";
    // The places from here to low are 30 to 37 m away: past the fog's end at 20 m, within the far
    // sight of 50 m.
    const Vector3 lamp{8, 0, 30};
    const Vector3 ordinaryLamp{-8, 0, 30};
    const Vector3 high{10, 22, 28};
    const Vector3 ordinaryHigh{-10, 22, 28};
    const Vector3 low{0, -3, 30};
    AddLandmark(lamp, Lamp);
    AddBoard(ordinaryLamp, 3, Lamp);
    AddLandmark(high, Black);
    AddBoard(ordinaryHigh, 3, Black);
    AddLandmark(low, Black);
    AddLandmark({0, 6, 60}, Lamp);

    Shoot();
    // The ordinary board isn't drawn, so this reads the bare fog, which serves as the measure for
    // the landmarks.
    const float fog = BrightnessAt(ordinaryLamp);
    EXPECT_TRUE(Near(ColorAt(ordinaryHigh), {0.5f, 0.5f, 0.5f}, 0.01f));
    EXPECT_NEAR(fog, 0.5f, 0.01f);
    EXPECT_GT(BrightnessAt(lamp), fog + 0.15f);
    EXPECT_LT(BrightnessAt(high), fog - 0.05f);
    // The low landmark is drawn, as the triangle count below bears out, but it can't be told from
    // the fog.
    EXPECT_NEAR(BrightnessAt(low), fog, 0.01f);
    const int triangles = Graphics::Statistics().Triangles;

    // Without fog the two ordinary boards and the landmark beyond the far sight are drawn as well.
    Atmosphere::Current().HasFog = false;
    Shoot();
    EXPECT_EQ(Graphics::Statistics().Triangles, triangles + 6);
}

TEST_F(FarSightTest, ALandmarksLampGlowsThroughFogThatHidesOtherGlows) {
    Light& beacon = Add<Light>({6, 0, 35});
    Light& lamp = Add<Light>({-6, 0, 35});
    for (Light* light : {&beacon, &lamp}) {
        light->Intensity = 6;
        light->GlowRadius = 3;
    }
    beacon.SeenFromAfar = true;

    Shoot();
    EXPECT_GT(BrightnessAt({6, 0, 35}), 0.6f);
    EXPECT_NEAR(BrightnessAt({-6, 0, 35}), 0.5f, 0.01f);

    // Beyond its far sight it is gone as well.
    beacon.GetTransform().SetPosition({6, 0, 56});
    Shoot();
    EXPECT_NEAR(BrightnessAt({6, 0, 56}), 0.5f, 0.01f);
}

TEST_F(FarSightTest, WhenFewMayGlowABeaconFarOffOutshinesASmallWindowButNotALampNearby) {
    Quality::SetLevel(0);
    // The three lights below test a choice only as long as this level allows two glows.
    ASSERT_EQ(Quality::Current().Glows, 2);
    const auto addLight = [](Vector3 place, float intensity, float radius) -> Light& {
        Light& light = Add<Light>(place);
        light.Intensity = intensity;
        light.GlowRadius = radius;
        return light;
    };
    addLight({6, 0, 35}, 6, 3).SeenFromAfar = true;
    addLight({-6, 0, 10}, 6, 3.5f);
    // At 8.8 m this is the nearest of the three lights, but it is weak and small, so nearness
    // alone must not win it a place.
    addLight({2, -3, 8}, 1, 0.4f);

    Shoot();
    EXPECT_GT(BrightnessAt({6, 0, 35}), 0.6f);
    EXPECT_GT(BrightnessAt({-6, 0, 10}), 0.6f);
    EXPECT_NEAR(BrightnessAt({2, -3, 8}), 0.5f, 0.01f);
}

TEST_F(FogTest, CloudsDriftOverhead) {
    Atmosphere::Current().HasSky = true;
    Atmosphere::Current().FogColor = {0.5f, 0.5f, 0.5f};
    // This has to be a copy: Shoot returns a reference to the one kept picture, which the next
    // shot overwrites.
    const Picture before = Shoot();
    RunFrames(5, 0.1f);
    EXPECT_NE(Shoot().Pixels, before.Pixels);
}

}  // namespace
}  // namespace hg

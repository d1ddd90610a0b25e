/*
 * Checks the camera's conversions between world, viewport and screen, which camera counts as the
 * main one, and that rendering calls do nothing when there is no window. The conversions are
 * worked out by hand for a camera that looks along +X, so mixed-up axes or signs change the
 * results.
 */
#include "engine/render/Camera.h"

#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace hg {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsBetweenTheScreenAndTheWorld) {
    // At twice as wide as high and 90 degrees, the view reaches d up and down and 2d to each side
    // at depth d. Turned by 90 degrees, the camera has -Z on its right.
    Screen::SetSize(200, 100);
    LoadScene(R"({"name": "Eye", "position": [0, 1, 0], "rotation": [0, 90, 0],
                  "components": {"Camera": {"FieldOfView": 90}}})");
    const Camera& camera = At<Camera>("Eye");

    EXPECT_TRUE(Near(camera.ViewportPointToRay({0.5f, 0.5f}).PointAt(3), {3, 1, 0}));
    EXPECT_TRUE(Near(camera.ScreenPointToRay({200, 100}).Direction, Normalized(Vector3(1, 1, -2))));
    // The point is 4 m deep, 2 m up out of 4 and 4 m left out of 8. That gives y = 50 + 25 = 75
    // and x = 100 - 50 = 50; the third number is the depth.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({4, 3, 4}), {50, 75, 4}, 0.01f));
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({0.25f, 0.75f, 4}), {4, 3, 4}));
    EXPECT_LT(camera.WorldToViewportPoint({-4, 1, 0}).z, 0.0f);
    // The point is the camera's own position, at depth 0, where a plain division would give
    // infinity or NaN.
    EXPECT_TRUE(IsFinite(camera.WorldToViewportPoint({0, 1, 0})));
}

TEST_F(CameraTest, TheMainOneIsTheLatestThatIsNoOverlay) {
    LoadScene(R"({"name": "Player", "components": {"Camera": {}}},
                 {"name": "Cutscene", "active": false, "components": {"Camera": {}}},
                 {"name": "Arms", "components": {"Camera": {"IsOverlay": true}}})");
    EXPECT_EQ(Camera::Main()->Object().Name(), "Player");

    At("Cutscene").SetActive(true);
    EXPECT_EQ(Camera::Main()->Object().Name(), "Cutscene");

    At("Cutscene").DestroyNow();
    // Only the overlay is left active now, and it doesn't stand in as the main camera.
    At("Player").SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, WithoutAWindowNothingIsDrawn) {
    LoadScene(R"({"name": "Eye", "components": {"Camera": {}}},
                 {"name": "Hut", "template": "models/buildings/hut.glb"})");
    Graphics::WarmUpShaders();
    RunFrames();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 0);
    EXPECT_TRUE(Graphics::ReadPicture().Pixels.empty());
}

}  // namespace
}  // namespace hg

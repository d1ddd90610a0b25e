/*
 * Judges rain by the triangles drawn and by the volumes of its two sound loops. A dry count is
 * taken first in each test, and later counts are compared with it. The camera starts 100 m from
 * the roof and is moved beneath it when shelter is tested.
 */
#include "engine/particles/Rain.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "support/WindowTest.h"

namespace hg {
namespace {

/// Rain over level ground, and far from the camera a roof that is wider than all the rain around an eye.
class Raining : public WindowTest {
protected:
    Raining() {
        LoadScene(R"(
            {"name": "Eye", "position": [-100, 1.5, 0], "components": {"Camera": {}}},
            {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [400, 1, 400]}}},
            {"name": "Roof", "position": [0, 20, 0], "components": {"BoxCollider": {"Size": [30, 1, 30]}}},
            {"name": "Rain", "template": "templates/effects/rain.json", "components": {"Rain": {"Intensity": 0}}})");
        // Frames run without drawing, so the statistics come from the one explicit draw in
        // TrianglesAfterSettling.
        Graphics::SetDrawsEveryFrame(false);
    }

    int TrianglesAfterSettling() {
        // Changes of intensity, muting or place get two seconds to take effect before anything is
        // measured; volumes are therefore read after this call.
        RunSeconds(2.0f);
        Graphics::Draw();
        return Graphics::Statistics().Triangles;
    }

    static float Volume(std::string_view loop) { return At<AudioSource>(loop).Volume(); }
};

TEST_F(Raining, GrowsWithItsIntensityAndStopsWhenMuted) {
    auto& rain = At<Rain>("Rain");
    const int dry = TrianglesAfterSettling();

    rain.SetIntensity(0.25f);
    const int drizzle = TrianglesAfterSettling();
    EXPECT_GT(drizzle, dry);
    EXPECT_GT(Volume("Rain/Light"), Volume("Rain/Heavy"));

    rain.SetIntensity(1.0f);
    EXPECT_GT(TrianglesAfterSettling(), drizzle * 3);
    EXPECT_LT(Volume("Rain/Light"), Volume("Rain/Heavy"));

    rain.SetMuted(true);
    // Muting brings the count back to the dry one but leaves the intensity as it was set.
    EXPECT_EQ(TrianglesAfterSettling(), dry);
    EXPECT_EQ(Volume("Rain/Heavy"), 0.0f);
    EXPECT_EQ(rain.Intensity(), 1.0f);
}

TEST_F(Raining, DoesNotFallUnderARoofAndIsQuieterThere) {
    const int dry = TrianglesAfterSettling();
    At<Rain>("Rain").SetIntensity(1.0f);
    EXPECT_GT(TrianglesAfterSettling(), dry);
    const float inTheOpen = Volume("Rain/Heavy");

    At("Eye").GetTransform().SetPosition({0, 1.5f, 0});
    EXPECT_EQ(TrianglesAfterSettling(), dry);
    EXPECT_LT(Volume("Rain/Heavy"), inTheOpen * 0.6f);

    // The roof ends at z = 15, so the eye is still covered but only 3 m from the open.
    At("Eye").GetTransform().SetPosition({0, 1.5f, 12});
    EXPECT_GT(TrianglesAfterSettling(), dry) << "it falls beyond the eaves";
}

}  // namespace
}  // namespace hg

/*
 * Checks that a fire's light swells when it is switched on, flickers while it burns and goes fully
 * dark when it is switched off. The light starts at zero, so whatever it shows comes from the
 * toggled fire.
 */
#include "framework/equipment/tools/Firelight.h"
#include "engine/render/Light.h"
#include "support/GameTest.h"

namespace hg {
namespace {

class FirelightTest : public GameTest {
protected:
    FirelightTest() {
        LoadScene(R"({"name": "Fire", "components": {"Light": {"Intensity": 0, "Range": 0}, "Firelight": {}}})");
        RunFrames();
    }

    static Light& TheLight() { return At<Light>("Fire"); }
};

TEST_F(FirelightTest, AFireSwellsOverItsToggleTimeThenFlickersAboveItsIntensity) {
    At<Firelight>("Fire").Toggle(true);
    // Swelling takes 0.5 s, so halfway the intensity is 0.5 on its way to 1 and the range is 1 on
    // its way to 2.
    RunSeconds(0.25f);
    EXPECT_NEAR(TheLight().Intensity, 0.5f, 0.05f);
    EXPECT_NEAR(TheLight().Range, 1.0f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(TheLight().Range, 2.0f);

    float lowest = 9.0f, highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        lowest = std::min(lowest, TheLight().Intensity);
        highest = std::max(highest, TheLight().Intensity);
        // Only the intensity flickers, between 1 and 2; the range must hold still.
        ASSERT_FLOAT_EQ(TheLight().Range, 2.0f);
    }
    EXPECT_GE(lowest, 1.0f);
    EXPECT_LE(highest, 2.0f);
    EXPECT_GT(highest, lowest) << "it flickers";

    At<Firelight>("Fire").Toggle(false);
    RunSeconds(0.55f);
    EXPECT_EQ(TheLight().Intensity, 0.0f);
    EXPECT_EQ(TheLight().Range, 0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(TheLight().Intensity, 0.0f) << "a dead fire does not flicker";
}

}  // namespace
}  // namespace hg

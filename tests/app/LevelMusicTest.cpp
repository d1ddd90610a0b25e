#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Slider.h"
#include "support/GameTest.h"
#include "world/levels/LevelsPartManager.h"

#include <cmath>
#include <cstdlib>

namespace hg {
namespace {

constexpr float Heard = -55.0f;   ///< Decibels of full scale that the music stays above, even at its quietest.
constexpr float Silent = -90.0f;  ///< What a muted mix comes to.

class LevelMusic : public GameTest {
protected:
    LevelMusic() : GameTest(Options()) {}

    static EngineOptions Options() {
        // The machine may have a sound card; a driver that does not exist takes it away.
        setenv("ALSOFT_DRIVERS", "none-at-all", 1);
        EngineOptions options;
        options.Sound = AudioOutput::Loopback;
        return options;
    }

    /// Moves a slider of the pause menu's settings, as a player does.
    static void SetVolume(std::string_view row, float value) {
        At<Slider>(fmt::format("Pause/Menu/Tabs/Settings/Values/{}", row)).SetValue(value);
    }

    static AudioSource& Music() { return At<AudioSource>("Music"); }
    static LevelsPartManager& Parts() { return At<LevelsPartManager>("LevelParts"); }

    /// Plays on, and returns the level of all that is heard, in decibels of full scale.
    float Listen(float seconds) {
        double energy = 0.0;
        std::size_t count = 0;
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            RunFrames();
            for (const Vector2 sample : Audio::Capture(FrameSeconds)) {
                energy += sample.x * sample.x + sample.y * sample.y;
                count += 2;
            }
        }
        return 10.0f * std::log10(static_cast<float>(energy / static_cast<double>(count)) + 1e-12f);
    }

    /// The level of the first second of the music, which is the same passage each time.
    float FromTheTop() {
        Music().Play();
        return Listen(1.0f);
    }
};

// The lowest Sounds volume silences everything in the forest but the music, so what is left to hear is the music alone.
TEST_F(LevelMusic, FollowsTheMusicVolumeAndNotTheSoundsVolume) {
    Scenes::LoadNow("Level_A");
    RunFrames();
    SetVolume("Sounds", 0.0f);
    SetVolume("Music", 1.0f);
    EXPECT_TRUE(Music().IsPlaying() && Music().IsLooping());
    const float full = FromTheTop();
    EXPECT_GT(full, Heard);

    SetVolume("Music", 0.1f);
    EXPECT_NEAR(FromTheTop(), full - 20.0f, 1.0f);
    SetVolume("Music", 0.0f);
    EXPECT_LT(FromTheTop(), Silent);
}

TEST_F(LevelMusic, GoesOnInsideALevelPartAndBackOutWithOnlyTheLoadingScreensSilent) {
    Scenes::LoadNow("Level_A");
    RunFrames();
    SetVolume("Sounds", 0.0f);
    SetVolume("Music", 1.0f);
    const float started = Music().PlayTime();

    for (const bool entering : {true, false}) {
        SCOPED_TRACE(entering ? "entering the shelter" : "leaving it");
        if (entering)
            Parts().LoadScene(2);
        else
            Parts().UnloadScene(2);
        RunSeconds(0.5f);
        EXPECT_LT(Listen(2.0f), Silent);
        RunSeconds(0.6f);
        EXPECT_EQ(Parts().CurrentScene, entering ? 2 : -1);
        EXPECT_GT(Listen(1.0f), Heard);
        EXPECT_TRUE(Music().IsPlaying());
    }
    // It was never started again: two loading screens and what came between have passed in it.
    EXPECT_GT(Music().PlayTime(), started + 8.0f);
}

}  // namespace
}  // namespace hg

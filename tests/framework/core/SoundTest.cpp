/*
 * Plays clips through a SoundPlayer on a shared source and then fades that source, checking that
 * the latest fade wins and that silence stops playback.
 */
#include "engine/data/Json.h"
#include "engine/data/Type.h"
#include "framework/core/sound/AudioUtils.h"
#include "framework/core/sound/SoundPlayer.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, APlayerLeavesItsPitchOnTheSourceAndANewFadeReplacesTheOld) {
    LoadScene(R"({"name": "Audio", "components": {"AudioUtils": {}}})");
    AudioSource& source = AudioUtils::CreateAudioSource("Source", nullptr, {}, true, 1.0f, 1.0f);
    SoundPlayer player;
    // A player without clips must leave the source alone.
    player.Play(source);
    EXPECT_FALSE(source.IsPlaying());

    // Equal ends of the range make the random pitch certain.
    Codec<SoundPlayer>::Read(player, ParseJson(R"({"m_Clips": ["sounds/ambience/wind.ogg"], "m_PitchRange": [2, 2]})"),
                             {});
    player.Play(source);
    EXPECT_EQ(source.Pitch(), 2.0f);

    AudioUtils::Instance()->LerpVolumeOverTime(source, 0.0f, 1.0f);
    AudioUtils::Instance()->LerpVolumeOverTime(source, 0.5f, 1.0f);
    RunSeconds(2.0f);
    EXPECT_NEAR(source.Volume(), 0.5f, 0.01f);
    EXPECT_TRUE(source.IsPlaying());

    // The last argument acts as a speed, not a duration: at 100 the volume falls from 0.5 to 0
    // within two frames, and the source stops there.
    AudioUtils::Instance()->LerpVolumeOverTime(source, 0.0f, 100.0f);
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hg

/*
 * Runs the engine frame by frame and judges sound by the samples it captures, or by the source's
 * own clock. Most checks compare two levels: Audition restarts a source and measures the same
 * opening half second, so a ratio shows what a changed setting did. Listen moves frames and
 * captured sound on together, and calling Audio::Capture alone lets the sound run ahead of the
 * frames. Short pauses after a stop keep its tail out of the next measurement.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace hg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The short clip stands for buffered playback and the long one for streamed playback.
constexpr std::string_view ShortClip = "sounds/monsters/gaunt_roar_1.ogg";
constexpr std::string_view LongClip = "sounds/ambience/rain_heavy.ogg";

class AudioTest : public EngineTest {
protected:
    explicit AudioTest(AudioOutput output = AudioOutput::Loopback) : EngineTest(Options(output)) {}

    // Static, because its result is an argument of the base constructor: the environment is set
    // before the engine starts.
    static EngineOptions Options(AudioOutput output) {
        // The machine may have a sound card; a driver that does not exist takes it away.
        setenv("ALSOFT_DRIVERS", "none-at-all", 1);
        EngineOptions options;
        options.Sound = output;
        return options;
    }

    // With the default blend of 0 the sound is flat and the position has no effect on its level.
    static AudioSource& AddSource(std::string_view clip, Vector3 position = {}, float spatialBlend = 0.0f) {
        AudioSource& source = Objects::Create("Source").Add<AudioSource>();
        source.GetTransform().SetPosition(position);
        source.SetSpatialBlend(spatialBlend);
        source.SetClip(Resources::Load<AudioClip>(clip));
        return source;
    }

    /// Plays on, and returns the root mean square of the left and the right channel.
    Vector2 Listen(float seconds = 0.5f) {
        Vector2 energy;
        float count = 0.0f;
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            RunFrames();
            // Takes exactly the sound of the frame just run, so that streams are served as they
            // play. As the result is an amplitude, halving a volume halves it.
            for (const Vector2 sample : Audio::Capture(FrameSeconds)) {
                energy += sample * sample;
                count += 1.0f;
            }
        }
        return {std::sqrt(energy.x / count), std::sqrt(energy.y / count)};
    }

    /// The level of the source's clip from its beginning.
    Vector2 Audition(AudioSource& source) {
        // The old sound fades out during 0.1 s, then the clip starts from its beginning.
        source.Stop();
        Listen(0.1f);
        source.Play();
        return Listen();
    }
};

class AudioClockTest : public AudioTest, public testing::WithParamInterface<AudioOutput> {
protected:
    AudioClockTest() : AudioTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioClockTest,
                         testing::Values(AudioOutput::Silence, AudioOutput::Device, AudioOutput::Loopback));

// The scale of 0 would hold the sound still if it followed scaled time. At pitch 2, 0.25 s of
// running gives a play time of 0.5 s.
TEST_P(AudioClockTest, ASoundLastsItsLengthOverItsPitchInUnscaledTimeAndWaitsWhilePaused) {
    AudioSource& source = AddSource(ShortClip);
    const float length = source.Clip()->Length();
    Time::SetScale(0.0f);
    source.SetPitch(2.0f);
    source.Play();
    RunSeconds(0.25f);
    EXPECT_NEAR(source.PlayTime(), 0.5f, 0.04f);

    source.Pause();
    RunSeconds(length);
    EXPECT_FALSE(source.IsPlaying());

    source.Resume();
    // The whole sound takes length / 2. With the 0.25 s before the pause this stops 0.05 s short
    // of the end, and the next 0.1 s goes 0.05 s past it. Time counted during the pause would have
    // ended it already.
    RunSeconds(length / 2.0f - 0.3f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapTheClipAndNeverLoop) {
    AudioSource& source = AddSource(ShortClip);
    const Ref<AudioClip> clip = source.Clip();
    source.SetLooping(true);
    // Keeps the sum far from full scale: 0.2 for the clip and 0.2 * 0.5 for the one-shot make 0.3,
    // which is 1.5 times the clip alone.
    source.SetVolume(0.2f);
    const float alone = Audition(source).x;

    source.Stop();
    Listen(0.1f);
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    EXPECT_NEAR(Listen().x / alone, 1.5f, 0.05f);

    // This ends the looping clip, so what still plays is the one-shot. It must stop after one
    // length although the source is set to loop.
    source.SetClip(nullptr);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(clip->Length());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileItIsRunning) {
    LoadScene(R"({"name": "Lamp", "components": {"AudioSource":
        {"Clip": "sounds/ambience/lamp_buzz.ogg", "Loop": true, "PlayOnEnable": true}}})");
    EXPECT_GT(Listen().x, 0.001f);

    At("Lamp").SetActive(false);
    // Playing on an inactive object must stay silent; the sound returns on activation through
    // PlayOnEnable.
    At<AudioSource>("Lamp").Play();
    Listen(0.1f);
    EXPECT_LT(Listen().x, 1e-5f);

    At("Lamp").SetActive(true);
    EXPECT_GT(Listen().x, 0.001f);

    At("Lamp").DestroyNow();
    Listen(0.1f);
    EXPECT_LT(Listen().x, 1e-5f);
}

TEST_F(AudioTest, ASoundComesFromItsSideOfTheListenerAndFadesWithDistance) {
    // The ears are away from the origin, so a position taken as relative to the world would show.
    // The source is 4 to their left.
    LoadScene(R"({"name": "Ears", "position": [100, 0, 0], "components": {"AudioListener": {}}})");
    AudioSource& source = AddSource(ShortClip, {96.0f, 0.0f, 0.0f}, 1.0f);
    const Vector2 left = Audition(source);
    EXPECT_GT(left.x, left.y * 2.0f);

    At("Ears").GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    const Vector2 right = Audition(source);
    EXPECT_GT(right.y, right.x * 2.0f);

    source.GetTransform().SetPosition({92.0f, 0.0f, 0.0f});
    // Twice the distance, 8 instead of 4, gives half the level.
    EXPECT_NEAR(Audition(source).y / right.y, 0.5f, 0.02f);

    // The source is exactly at the limit, where it must already be silent.
    source.SetMaxDistance(8.0f);
    EXPECT_LT(Audition(source).y, 1e-5f);

    source.SetSpatialBlend(0.0f);
    const Vector2 flat = Audition(source);
    EXPECT_GT(flat.y, right.y);
    EXPECT_NEAR(flat.x / flat.y, 1.0f, 0.02f);

    source.Stop();
    Listen(0.1f);
    // Played without the source, whose blend is now 0; the level must match the spatial one at the
    // same place.
    Audio::PlayAt(source.Clip(), {96.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Listen().y / right.y, 1.0f, 0.02f);
}

TEST_F(AudioTest, TheMixerTheMasterVolumeAndMutingSetTheLevel) {
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("settings/mixer.json");
    AudioSource& source = AddSource(ShortClip);
    const float full = Audition(source).x;
    // Needed for the silence check below: at -60 decibels a plain gain of 0.001 would leave more
    // than 1e-5, so passing means that the level is cut to nothing.
    ASSERT_GT(full, 0.01f);

    // The gain is 10^(-20 / 20) = 0.1.
    mixer->SetDecibels("effect", -20.0f);
    EXPECT_NEAR(Audition(source).x / full, 0.1f, 0.005f);
    mixer->SetDecibels("effect", -60.0f);
    EXPECT_LT(Audition(source).x, 1e-5f);
    EXPECT_TRUE(source.IsPlaying());

    // The parameter "effect" is still at -60, so the half level also shows that this group does
    // not depend on it.
    source.SetGroup(Resources::Load<AudioGroup>("settings/mixer.json#Loading"));
    Audio::SetMasterVolume(0.5f);
    EXPECT_NEAR(Audition(source).x / full, 0.5f, 0.02f);
    source.SetMuted(true);
    EXPECT_LT(Audition(source).x, 1e-5f);

    mixer->SetDecibels("efect", 0.0f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("efect")));
}

TEST_F(AudioTest, AGroupTakesOnTheLevelsAboveIt) {
    WriteData("desk.json", R"({"type": "AudioMixer", "Groups":
        {"All": {"Parameter": "all"}, "Steps": {"Parent": "All", "Decibels": -20}}})");
    const Ref<AudioGroup> steps = Resources::Load<AudioGroup>("desk.json#Steps");
    // Set after the group was loaded, which must still see it. The decibels add up to -40, a gain
    // of 0.1 * 0.1 = 0.01.
    Resources::Load<AudioMixer>("desk.json")->SetDecibels("all", -20.0f);
    EXPECT_NEAR(steps->Gain(), 0.01f, 1e-5f);
}

TEST_F(AudioTest, LoopsGoOnWithoutAGapWhetherBufferedOrStreamed) {
    AudioSource& rain = AddSource(LongClip);
    ASSERT_GT(rain.Clip()->Length(), 4.0f);
    rain.SetLooping(true);
    const float level = Audition(rain).x;
    float quietest = level;
    // Slices of 0.05 s run past the end of the clip and into the next round, so a gap at the seam
    // would show as one quiet slice.
    for (float time = 0.0f; time < rain.Clip()->Length() + 2.0f; time += 0.05f)
        quietest = std::min(quietest, Listen(0.05f).x);
    EXPECT_GT(quietest, level * 0.3f);
    rain.Stop();

    AudioSource& roar = AddSource(ShortClip);
    roar.SetLooping(true);
    const float firstRound = Audition(roar).x;
    // Half a second has been heard, so this stops at the seam and the next measurement covers the
    // same opening as the first.
    Listen(roar.Clip()->Length() - 0.5f);
    EXPECT_NEAR(Listen().x / firstRound, 1.0f, 0.1f);
}

TEST_F(AudioTest, AStreamThatRanDryGoesOnAndEndsWithItsClip) {
    AudioSource& rain = AddSource(LongClip);
    const float level = Audition(rain).x;
    // Three seconds are drawn without running a frame, so nothing refills the stream meanwhile.
    Audio::Capture(3.0f);
    EXPECT_GT(Listen().x, level * 0.5f);

    // The drawn seconds count as played: 0.5 + 3 + 0.5 + (length - 3) is one second past the end.
    Listen(rain.Clip()->Length() - 3.0f);
    EXPECT_LT(Listen().x, 1e-5f);
}

TEST_F(AudioTest, TheLeastAudibleSoundLosesItsVoiceAndComesBackWhereItShouldBe) {
    AudioSource& faint = AddSource(ShortClip, {-20.0f, 0.0f, 0.0f}, 1.0f);
    Audition(faint);
    Listen(0.1f);
    // Covers 0.6 to 1.1 s of the clip. The last measurement below covers the same span, so a sound
    // that resumed from its start or where it was cut off would differ.
    const float undisturbed = Listen().x;

    AudioSource& crowd = AddSource("sounds/ambience/lamp_buzz.ogg", {5.0f, 0.0f, 0.0f}, 1.0f);
    const auto startCrowd = [&] {
        // Enough one-shots to claim every voice.
        for (std::size_t count = 0; count < Audio::VoiceCount; ++count)
            crowd.PlayOneShot(crowd.Clip());
    };
    faint.Stop();
    Listen(0.1f);
    startCrowd();
    const float crowdAlone = Listen().x;
    crowd.Stop();
    Listen(0.1f);

    faint.Play();
    startCrowd();
    EXPECT_NEAR(Listen().x, crowdAlone, 1e-5f);
    crowd.Stop();
    Listen(0.1f);
    EXPECT_NEAR(Listen().x / undisturbed, 1.0f, 0.03f);
}

TEST_F(AudioTest, ABadSoundOrMixerNamesItsFile) {
    WriteData("noise.ogg", "not a sound");
    // The beginning of a real sound, cut off after 500 bytes.
    WriteData("cut.ogg", Resources::Load<AudioClip>(ShortClip)->Encoded().substr(0, 500));
    for (const char* path : {"missing.ogg", "noise.ogg", "cut.ogg"})
        EXPECT_THAT([&] { Resources::Load<AudioClip>(path); }, ThrowsMessage<DataError>(HasSubstr(path)));

    const std::pair<const char*, const char*> mixers[] = {
        {R"("A": {"Parent": "B"}, "B": {"Parent": "A"})", "loop"},
        {R"("A": {"Parent": "Nobody"})", "Nobody"},
        {R"("B": {})", "no group 'A'"},
    };
    int number = 0;
    for (const auto& [groups, problem] : mixers) {
        const std::string path = fmt::format("desk{}.json", ++number);
        WriteData(path, fmt::format(R"({{"type": "AudioMixer", "Groups": {{{}}}}})", groups));
        EXPECT_THAT([&] { Resources::Load<AudioGroup>(path + "#A"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(path), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace hg

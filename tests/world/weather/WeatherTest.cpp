/*
 * Writes three weather presets to data files, runs a WeatherController on them and checks changes,
 * fades, rain damage, lightning and saved games. Start loads the scene and lets the controller
 * begin, ChangeTo forces a preset, and the tests then advance time and read the shared Atmosphere,
 * the player's radiation and the sound source. Each preset has its own fog distance, so Fog tells
 * which weather rules, and a value in between means a fade.
 */
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/particles/Rain.h"
#include "engine/render/Atmosphere.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"
#include "world/levels/LevelsPartManager.h"
#include "world/weather/WeatherController.h"

namespace hg {
namespace {

class WeatherTest : public GameTest {
protected:
    WeatherTest() {
        WritePreset("calm", R"("IsStart": true, "FogDistance": 10, "RainIntensity": 0)");
        WritePreset("wet", R"("FogDistance": 20, "RainIntensity": 1, "RadioactiveRain": true,
                              "Damaging": {"settings": [{"diffusity": "Ghost", "value": 2}]})");
        // With black ambient light, any brightness comes from a flash. The equal rates fix the
        // wait for lightning at one second, and the flash peaks after 0.1 s and is dark again
        // after 0.2 s.
        WritePreset("storm", R"("FogDistance": 30, "EnviromentLight": "#000000", "RateBetweenLightnings": [1, 1],
            "Lightning": [{"LightningColor": "#FFFFFF", "FlashBehaviour": [[0, 0], [0.1, 1], [0.2, 0]],
                           "DelayAfterFlash": 1, "FlashSound": "sounds/ambience/thunder_1.ogg"}])");
    }

    void WritePreset(std::string_view name, std::string_view fields) const {
        // Doubled braces are how fmt writes a single one. The fields arrive as an argument, so
        // their own braces need no doubling.
        WriteData(fmt::format("{}.json", name), fmt::format(R"({{"type": "WeatherPreset", {}}})", fields));
    }

    /// Each weather lasts `seconds`. Runs until the controller has started.
    void Start(float seconds) {
        // The number fills both ends of weatherChangesRate, so the length of a weather is not left
        // to chance. The roof starts inactive and leaves the player in the open.
        LoadScene(fmt::format(R"(
            {{"name": "Saves", "components": {{"DataHandler": {{}}}}}},
            {{"name": "Player", "tag": "Player", "components": {{"Player": {{}}, "PlayerInput_PC": {{}},
                "PlayerInput_Mobile": {{}}, "EntityVitals": {{}}}}}},
            {{"name": "Roof", "active": false, "position": [0, 14, 0], "components": {{"BoxCollider": {{}}}}}},
            {{"name": "Weather", "components": {{"Rain": {{}}, "AudioSource": {{}}, "WeatherController": {{
                "presets": ["calm.json", "wet.json", "storm.json"], "weatherChangesRate": [{0}, {0}],
                "rain": ".", "thunderAudio": ".", "landscape": ".", "PlayerLayerMask": "Everything"}}}}}},
            {{"name": "Parts", "template": "templates/levels/level_parts.json", "components": {{"LevelsPartManager": {{
                "Player": "Player", "Scenes": [{{"ID": 1, "EnterPoint": "Player", "ExitPoint": "Player"}}]}}}}}})",
                              seconds));
        RunSeconds(3.1f);
    }

    static void ChangeTo(const char* preset) {
        At<WeatherController>("Weather").ChangeWeather(Resources::Load<WeatherPreset>(preset));
    }

    static float Fog() { return Atmosphere::Current().FogEnd; }
};

TEST_F(WeatherTest, ThreePresetsTakeTurnsAndLeaveOneWindBehind) {
    Start(20.0f);
    std::vector<float> seen;
    for (int turn = 0; turn < 6; ++turn) {
        seen.push_back(Fog());
        // Steps by seconds until the fog changes, but at most 60 times, so a weather that never
        // ends fails the test instead of hanging it.
        for (int second = 0; Fog() == seen.back() && second < 60; ++second)
            RunSeconds(1.0f);
        // Lets the fade finish. Otherwise a fog distance from the middle of it could be recorded
        // as a weather.
        RunSeconds(0.5f);
    }
    EXPECT_EQ(seen[0], 10.0f);
    // After the first 10, a sum of 60 leaves 20 and 30 for the other two, in either order. The
    // next check wants the same order in the second round.
    EXPECT_EQ(seen[0] + seen[1] + seen[2], 60.0f);
    EXPECT_TRUE(std::equal(seen.begin(), seen.begin() + 3, seen.begin() + 3));
    EXPECT_EQ(At("Weather").GetAll<AudioSource>().size(), 2U);
}

TEST_F(WeatherTest, AFadeFreezesInAPauseAndRefusesAnotherChange) {
    Start(100.0f);
    ChangeTo("wet.json");
    RunSeconds(0.12f);
    ChangeTo("storm.json");
    Time::SetScale(0.0f);
    RunSeconds(1.0f);
    // Halfway from 10 to 20 is 15. A fade that ignored the pause would have reached 20 by now, and
    // an accepted storm would be on its way to 30.
    EXPECT_NEAR(Fog(), 15.0f, 1.0f);

    Time::SetScale(1.0f);
    RunSeconds(0.3f);
    EXPECT_EQ(Fog(), 20.0f);
    EXPECT_EQ(At<Rain>("Weather").Intensity(), 1.0f);
}

TEST_F(WeatherTest, RadioactiveRainHitsAtOnceAndTwiceASecondUntilThereIsARoof) {
    Start(100.0f);
    ChangeTo("wet.json");
    RunSeconds(1.2f);
    // Three hits of 2, at 0, 0.5 and 1 s. Without the roof, the next two seconds would add four
    // more and make 14.
    EXPECT_EQ(At<Player>("Player").Radiation.Get(), 6.0f);

    At("Roof").SetActive(true);
    RunSeconds(2.0f);
    EXPECT_EQ(At<Player>("Player").Radiation.Get(), 6.0f);
}

TEST_F(WeatherTest, ALateFlashHoldsTheWeatherUntilItsThunderIsOver) {
    Start(4.0f);
    ChangeTo("storm.json");
    // The flash starts after about 1 s, so at 1.12 s it is just past its peak, at about 0.8 of
    // full brightness. Its thunder follows a second after the flash is over, at about 2.2 s.
    RunSeconds(1.12f);
    EXPECT_GT(Atmosphere::Current().AmbientLight.R, 0.7f);
    EXPECT_FALSE(At<AudioSource>("Weather").IsPlaying());

    RunSeconds(1.3f);
    EXPECT_TRUE(At<AudioSource>("Weather").IsPlaying());
    for (int frame = 0; At<AudioSource>("Weather").IsPlaying(); ++frame) {
        // While the thunder sounds, neither another flash nor the next weather may begin.
        ASSERT_EQ(Atmosphere::Current().AmbientLight.R, 0.0f) << frame;
        ASSERT_EQ(Fog(), 30.0f) << frame;
        RunFrames();
    }
}

TEST_F(WeatherTest, AContinuedGameHasItsWeatherFromTheStart) {
    DataHandler::EnabledSaving = true;
    Start(100.0f);
    ChangeTo("wet.json");
    At<DataHandler>("Saves").Autosave();
    RunFrames();

    Restart();
    GameConroller::SetIsNewGame(false);
    GameConroller::SetLoadSlotName(SaveManager::GetLastes().Name);
    Start(100.0f);
    EXPECT_EQ(Fog(), 20.0f);
    // More than 10 takes at least six hits of 2. Half a second apart, they fill 2.5 of the 3.1 s
    // that Start runs, so it must have rained nearly from the beginning.
    EXPECT_GT(At<Player>("Player").Radiation.Get(), 10.0f);

    // It keeps out of a dry part and comes back outside, as in a new game.
    LevelsPartManager& parts = At<LevelsPartManager>("Parts");
    parts.LoadScene(1);
    RunSeconds(3.1f);
    EXPECT_TRUE(At<Rain>("Weather").IsMuted());
    EXPECT_FALSE(Atmosphere::Current().HasFog);
    parts.UnloadScene(1);
    RunSeconds(3.1f);
    EXPECT_FALSE(At<Rain>("Weather").IsMuted());
    EXPECT_TRUE(Atmosphere::Current().HasFog);
    EXPECT_EQ(At<Rain>("Weather").Intensity(), 1.0f);
}

}  // namespace
}  // namespace hg

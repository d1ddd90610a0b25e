/*
 * Checks that what the player sets on the settings page is stored, applied again in the next run
 * and kept within its range. The tests work the page's real controls or write the preferences
 * directly, open the page, and then read the results from the mixer, the quality level and the
 * player's options. The last test follows a change of quality into a material's shader.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/PushButton.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/core/game/PlayerOptions.h"
#include "shell/settings/SettingsContainer.h"
#include "support/GameTest.h"

namespace hg {
namespace {

class SettingsTest : public GameTest {
protected:
    void OpenPage() {
        LoadScene(R"({"name": "Page", "template": "templates/menus/settings.json"})");
        RunFrames();
    }

    static float Decibels(std::string_view parameter) {
        return Resources::Load<AudioMixer>("settings/mixer.json")->Decibels(parameter);
    }
};

TEST_F(SettingsTest, WhatThePageSetsIsAppliedInTheNextRun) {
    OpenPage();
    EXPECT_FALSE(Preferences::HasKey("Settings/Volume/Sounds")) << "showing a value stores nothing";
    At<Slider>("Page/Sounds").SetValue(0.0f);
    At<Slider>("Page/Music").SetValue(0.1f);
    At<Slider>("Page/Sensitivity").SetValue(0.6f);
    At<Toggle>("Page/Subtitles").SetOn(false);
    // The level starts at 0 and each click adds one, going from 3 back to 0. The six clicks end at
    // 2, which the next run must find.
    for (const int level : {1, 2, 3, 0, 1, 2}) {
        At<PushButton>("Page/Graphics/Switch").OnClick.Invoke();
        EXPECT_EQ(Quality::Level(), level);
    }

    Restart();
    OpenPage();
    // A fraction becomes 20 times its decimal logarithm, so 0.1 gives -20. Zero has no logarithm
    // and gives the lowest level, -60. The one slider for sounds drives both effect and loading.
    EXPECT_NEAR(Decibels("effect"), -60.0f, 0.01f);
    EXPECT_NEAR(Decibels("loading"), -60.0f, 0.01f);
    EXPECT_NEAR(Decibels("music"), -20.0f, 0.01f);
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(PlayerOptions::Current().LookSensitivity(), 0.6f);
    EXPECT_FALSE(PlayerOptions::Current().ShowsSubtitles());
    EXPECT_EQ(PlayerOptions::Current().Translate("High"), "Высокая");
}

TEST_F(SettingsTest, AStoredQualityOutOfRangeIsLow) {
    // The levels run from 0 to 3, and these are the nearest values outside.
    for (const int stored : {-1, 4}) {
        Preferences::SetInt("Settings/Graphics", stored);
        OpenPage();
        EXPECT_EQ(Quality::Level(), 0);
    }
}

TEST_F(SettingsTest, StoredFractionsOutOfRangeAreReadWithinIt) {
    Preferences::SetFloat("Settings/Volume/Sounds", 0.0f);
    Preferences::SetFloat("Settings/Volume/Music", 5.0f);
    Preferences::SetFloat("Settings/Sensetive", -1.0f);
    OpenPage();
    EXPECT_NEAR(Decibels("effect"), -60.0f, 0.01f);
    // 5 is read as 1, which is 0 decibels.
    EXPECT_NEAR(Decibels("music"), 0.0f, 0.01f);
    // The sensitivity has a lowest value above zero, so a negative one does not turn the view
    // round or stop it.
    EXPECT_EQ(PlayerOptions::Current().LookSensitivity(), 0.001f);
}

TEST_F(SettingsTest, MaterialsFollowChangesOfQuality) {
    LoadScene(R"({"name": "M", "components": {"MaterialGraphics": {"materials": [
        {"material": "materials/plain.json", "presets": [
            {"target": "Low", "targetMaterialShader": "shaders/unlit.json"},
            {"target": "High", "targetMaterialShader": "shaders/matte.json"}]}]}}})");
    RunFrames();
    // A reference to the material's own field, so the checks below see each later change without
    // loading the material again.
    Ref<Shader>& shader = Resources::Load<Material>("materials/plain.json")->Shader;
    EXPECT_EQ(shader, Resources::Load<Shader>("shaders/unlit.json"));

    SettingsContainer::SetGraphics(GraphicsType::High);
    SettingsContainer::SetGraphics(GraphicsType::Ultra);
    EXPECT_EQ(shader, Resources::Load<Shader>("shaders/matte.json")) << "no preset leaves it alone";

    // The level is changed behind the settings' back, where Ultra is still stored. Setting Ultra
    // again therefore does nothing, and the level stays at 1.
    Quality::SetLevel(1);
    SettingsContainer::SetGraphics(GraphicsType::Ultra);
    EXPECT_EQ(Quality::Level(), 1) << "the stored value again is no change";
}

}  // namespace

}  // namespace hg

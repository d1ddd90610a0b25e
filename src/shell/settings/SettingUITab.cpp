/*
 * Links the controls of the settings page to the stored settings. At start the stored values go
 * into the controls, and quality and mixer are brought in line with them. From then on a moved
 * control stores its value through `SettingsContainer`, and a volume change also goes on to the
 * mixer. The mixer levels are worked out from what is stored, not from the slider, so the clamping
 * done there holds here too.
 */
#include "shell/settings/SettingUITab.h"

#include "engine/audio/AudioMixer.h"
#include "engine/data/Type.h"
#include "engine/render/Quality.h"
#include "engine/ui/controls/PushButton.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "shell/settings/SettingsContainer.h"
#include "shell/ui/SwitchableButton.h"

#include <cmath>

namespace hg {

void SettingUITab::Describe(Type<SettingUITab>& type) {
    type.Base<UIGroup>();
    type.Field("rootMixer", &SettingUITab::rootMixer);
    type.Field("sounds", &SettingUITab::sounds);
    type.Field("music", &SettingUITab::music);
    type.Field("sensetive", &SettingUITab::sensetive);
    type.Field("subtitles", &SettingUITab::subtitles);
    type.Field("graphics", &SettingUITab::graphics);
}

// A volume of 1 gives 0 dB, 0.5 about -6 dB and 0.001 gives -60 dB. Zero would give minus
// infinity, so the argument has to be above it.
float SettingUITab::ToMusicLevel(float percent) {
    constexpr float DecibelsPerDecade = 20.0f;
    return DecibelsPerDecade * std::log10(percent);
}

void SettingUITab::ChangeSoundsVolume(float percent) const {
    SettingsContainer::SetVolumeSounds(percent);
    HandleAudio();
}

void SettingUITab::ChangeMusicVolume(float percent) const {
    SettingsContainer::SetVolumeMusic(percent);
    HandleAudio();
}

void SettingUITab::ChangeSensetive(float percent) const {
    SettingsContainer::SetSensetive(percent);
}

void SettingUITab::SwitchSubtitles(bool value) const {
    SettingsContainer::SetEnableSubtitles(value);
}

void SettingUITab::HandleAudio() const {
    const float soundsLevel = ToMusicLevel(SettingsContainer::VolumeSounds());
    // The sounds slider drives two mixer parameters, as loading sounds have no slider of their
    // own.
    rootMixer->SetDecibels("effect", soundsLevel);
    rootMixer->SetDecibels("loading", soundsLevel);
    rootMixer->SetDecibels("music", ToMusicLevel(SettingsContainer::VolumeMusic()));
}

void SettingUITab::OnStart() {
    SetUpGraphics();
    SetUpControls();
    HandleAudio();
}

void SettingUITab::SetUpGraphics() {
    const int stored = static_cast<int>(SettingsContainer::Graphics());
    graphics->SetValuesUpTo(GraphicsType::Ultra);
    // The list holds 0 to 3 in order, so the stored number serves as the index. It has to follow
    // `SetValuesUpTo`, which goes back to index 0.
    graphics->SetValue(stored);
    graphics->Button().OnClick.AddListener({this, &SettingUITab::OnGraphicsSwitched});
    ShowGraphicsName();
    // `SetGraphics` returns early for the quality that is already stored, so the engine's level is
    // set directly here.
    if (Quality::Level() != stored)
        Quality::SetLevel(stored);
}

void SettingUITab::SetUpControls() {
    // The values come before the listeners, so that showing them stores nothing.
    sounds->SetValue(SettingsContainer::VolumeSounds());
    music->SetValue(SettingsContainer::VolumeMusic());
    sensetive->SetValue(SettingsContainer::Sensetive());
    subtitles->SetOn(SettingsContainer::EnableSubtitles());

    sounds->OnChanged.AddListener({this, &SettingUITab::ChangeSoundsVolume});
    music->OnChanged.AddListener({this, &SettingUITab::ChangeMusicVolume});
    sensetive->OnChanged.AddListener({this, &SettingUITab::ChangeSensetive});
    subtitles->OnChanged.AddListener({this, &SettingUITab::SwitchSubtitles});
}

void SettingUITab::OnGraphicsSwitched() const {
    // Reads the value after the button's own click listener has stepped it, which is why that one
    // is added first.
    SettingsContainer::SetGraphics(static_cast<GraphicsType>(graphics->GetCurrentValue()));
    ShowGraphicsName();
}

void SettingUITab::ShowGraphicsName() const {
    graphics->SetDescription(std::string(NameOf(SettingsContainer::Graphics())));
}

}  // namespace hg

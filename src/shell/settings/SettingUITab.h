#pragma once

#include "shell/ui/UIGroup.h"

namespace hg {

class AudioMixer;
class Slider;
class SwitchableButton;
class Toggle;

/// The settings page. Shown or not, it applies the stored volumes and quality when its scene starts.
class SettingUITab final : public UIGroup {
public:
    static void Describe(Type<SettingUITab>& type);

    /// Decibels for a volume of 0.001..1.
    static float ToMusicLevel(float percent);

    void ChangeSoundsVolume(float percent) const;
    void ChangeMusicVolume(float percent) const;
    void ChangeSensetive(float percent) const;
    void SwitchSubtitles(bool value) const;

    /// Gives the mixer the stored volumes.
    void HandleAudio() const;

private:
    void OnStart() override;
    void SetUpGraphics();
    void SetUpControls();
    void OnGraphicsSwitched() const;
    void ShowGraphicsName() const;

    Ref<AudioMixer> rootMixer;
    Ref<Slider> sounds;
    Ref<Slider> music;
    Ref<Slider> sensetive;
    Ref<Toggle> subtitles;
    Ref<SwitchableButton> graphics;
};

}  // namespace hg

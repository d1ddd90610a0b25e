#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/saves/SaveSlot.h"
#include "world/weather/WeatherPreset.h"

#include <functional>

namespace hg {

class AudioGroup;
class AudioSource;
class LevelsPartManager;
class RadiationDisplayer;
class Rain;

/// Changes the weather now and then, flashes and thunders, and lets radioactive rain poison a player without a roof.
/// Fades and flashes advance by physics steps, so they freeze during a pause.
class WeatherController final : public Component, public ISavable, public IComplicationReciever {
public:
    static void Describe(Type<WeatherController>& type);

    /// Ignored while another change is fading.
    void ChangeWeather(const Ref<WeatherPreset>& preset);

    /// To one of the start presets, or else to one that is neither the current nor the previous, if there is a choice.
    void ChangeRandomWeather(bool isStart);

    /// Seconds until the next change.
    float ToNextWeather() const;

    /// Keeps out of a level part the rain, thunder and fog that it does not have.
    void OnLevelSwitched(int partId);

    void SetupComplication(ComplicationType diffusity) override;
    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

private:
    void OnValidate() override;
    void OnStart() override;
    void OnFrame() override;

    Task<> StartNewGame();
    Task<> SwitchToCurrent();
    Task<> SwitchWind();

    /// Calls `blend` after each physics step with the share of `seconds` that has passed.
    Task<> Fade(float seconds, std::function<void(float)> blend);

    template <class T>
    void BlendToCurrent(T& value, T WeatherPreset::* setting, float share) const;

    bool IsFlashDue() const;
    Task<> LightningRun();
    Task<> Thunder(float delay, Ref<AudioClip> sound);

    void Irradiate();

    /// True when nothing covers the player.
    bool CheckPlayerHidden() const;
    void DamagePlayer();

    std::vector<Ref<WeatherPreset>> presets;
    Ref<Rain> rain;
    Ref<AudioSource> thunderAudio;
    Ref<AudioSource> radiactiveAudio;  ///< A loop, heard while the rain poisons the player.

    // Seconds. The wind's time serves for the materials too.
    float rainTransitionTime = 0.25f;
    float fogTransitionTime = 0.25f;
    float lightTransitionTime = 0.25f;
    float windTransitionTime = 0.25f;
    Vector2 weatherChangesRate{20.0f, 50.0f};  ///< The shortest and the longest that a weather lasts.

    float ToPlayerRaycastHeight = 15.0f;  ///< Metres within which something overhead is a roof.
    LayerMask PlayerLayerMask;            ///< What counts as a roof.
    Ref<Transform> Player;
    Ref<RadiationDisplayer> _effect;
    Ref<LevelsPartManager> _levelsManager;

    Ref<WeatherPreset> Current;
    Ref<WeatherPreset> Previous;
    Ref<SceneObject> landscape;  ///< Carries the wind's sources.
    Ref<AudioGroup> targetAudioGroup;

    float lastLighingTime = 0.0f;
    float generatedLightingTime = 0.0f;
    float lastWeatherChangedTime = 0.0f;
    float generatedWeatherTime = 0.0f;
    float lastPlayerDamageTime = 0.0f;  ///< 0 before the first hit.
    bool lockChangeWeather = false;
    bool changeAfterThunder = false;  ///< The next change waits for a thunder, and no more flashes come before it.
    bool needRain = true;
    bool needThunder = true;
    bool firstInit = true;  ///< Nothing runs yet.
    Ref<AudioSource> currentWindSound;
};

}  // namespace hg

/*
 * Moves the scene from one weather preset to the next and plays out what the current one brings:
 * lightning with thunder, and radioactive rain that harms the player. ChangeWeather notes the
 * outgoing and incoming presets and starts SwitchToCurrent, whose fades run side by side while
 * lockChangeWeather turns further requests away. OnFrame drives the rest, but does nothing while
 * firstInit is set. The level part decides through needRain and needThunder what is heard.
 */
#include "world/weather/WeatherController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/RandomElement.h"
#include "engine/data/Type.h"
#include "engine/particles/Rain.h"
#include "engine/physics/Physics.h"
#include "engine/render/Atmosphere.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/entity/Player.h"
#include "framework/hud/displays/RadiationDisplayer.h"
#include "shell/game/GameConroller.h"
#include "world/levels/LevelsPartManager.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr std::string_view CurrentKey = "Weather_Current";
constexpr int StartUpMilliseconds = 3000;
// A full swing from 0 to 1 takes 7 frames, as six steps reach only 0.9.
constexpr float RadiationVolumeStep = 0.15f;  // In each frame.

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void WeatherController::Describe(Type<WeatherController>& type) {
    type.Field("presets", &WeatherController::presets);
    type.Field("rain", &WeatherController::rain);
    type.Field("thunderAudio", &WeatherController::thunderAudio);
    type.Field("radiactiveAudio", &WeatherController::radiactiveAudio);
    type.Field("rainTransitionTime", &WeatherController::rainTransitionTime);
    type.Field("fogTransitionTime", &WeatherController::fogTransitionTime);
    type.Field("lightTransitionTime", &WeatherController::lightTransitionTime);
    type.Field("windTransitionTime", &WeatherController::windTransitionTime);
    type.Field("weatherChangesRate", &WeatherController::weatherChangesRate);
    type.Field("ToPlayerRaycastHeight", &WeatherController::ToPlayerRaycastHeight);
    type.Field("PlayerLayerMask", &WeatherController::PlayerLayerMask);
    type.State("Current", &WeatherController::Current);
    type.Field("landscape", &WeatherController::landscape);
    type.Field("targetAudioGroup", &WeatherController::targetAudioGroup);
    type.State("lockChangeWeather", &WeatherController::lockChangeWeather);
    type.State("needRain", &WeatherController::needRain);
    type.State("needThunder", &WeatherController::needThunder);
    type.State("firstInit", &WeatherController::firstInit);
    type.State("ToNextWeather", &WeatherController::ToNextWeather);
    type.Operation("ChangeWeather", &WeatherController::ChangeWeather);
    type.Operation("ChangeRandomWeather", &WeatherController::ChangeRandomWeather);
}

void WeatherController::ChangeWeather(const Ref<WeatherPreset>& preset) {
    if (lockChangeWeather)
        return;
    const WeatherPreset& next = *preset;
    lockChangeWeather = true;
    changeAfterThunder = false;
    lastWeatherChangedTime = Time::Now();
    generatedWeatherTime = Within(weatherChangesRate);
    lastLighingTime = Time::Now();
    // Without lightning the old interval stays, but IsFlashDue checks the list first and does not
    // read it.
    if (!next.Lightning.empty())
        generatedLightingTime = Within(next.RateBetweenLightnings);

    // The outgoing preset must be kept before Current is overwritten, because the blends start
    // from Previous. On the first change it is null.
    Previous = Current;
    Current = preset;
    SwitchToCurrent();
}

// With three distinct presets or more, neither the current one nor the one before it is drawn; two
// presets alternate, and a single one follows itself. At the start just those marked IsStart
// count, and having none throws.
void WeatherController::ChangeRandomWeather(bool isStart) {
    std::vector<Ref<WeatherPreset>> choices = presets;
    std::erase_if(choices, [&](const Ref<WeatherPreset>& preset) {
        if (isStart)
            return !preset->IsStart;
        return (presets.size() > 1 && preset == Current) || (presets.size() > 2 && preset == Previous);
    });
    if (choices.empty())
        throw std::logic_error("there is no weather preset to choose from");
    ChangeWeather(Random::Element(choices));
}

// With an interval of 60 seconds and a change 45 seconds ago, 15 are left. The result turns
// negative once the change is overdue.
float WeatherController::ToNextWeather() const {
    return generatedWeatherTime - (Time::Now() - lastWeatherChangedTime);
}

// A part without data lets rain, thunder and fog through. The sound of radiation follows the
// rain's setting.
void WeatherController::OnLevelSwitched(int partId) {
    const LevelsPartManager::LevelPartData* part = _levelsManager->FindData(partId);
    if (!part && Current)
        rain->SetIntensity(Current->RainIntensity);
    needRain = !part || part->Rain;
    needThunder = !part || part->Thunder;
    Atmosphere::Current().HasFog = !part || part->Fog;

    rain->SetMuted(!needRain);
    if (thunderAudio)
        thunderAudio->SetMuted(!needThunder);
    if (radiactiveAudio)
        radiactiveAudio->SetMuted(!needRain);
}

// Writes into the presets themselves, so the weather in force deals the new damage from its next
// hit. Presets without radioactive rain keep their value.
void WeatherController::SetupComplication(ComplicationType diffusity) {
    for (const Ref<WeatherPreset>& preset : presets) {
        if (preset->RadioactiveRain)
            preset->DamageByRain = preset->Damaging.GetByDiffusity(diffusity);
    }
}

// Stores the position in the list, so reordering the presets changes what an existing save brings
// back. A current weather outside the list is not written.
Task<> WeatherController::Save(SaveSlot slot) {
    if (const auto found = std::ranges::find(presets, Current); found != presets.end())
        SaveStore::Save(CurrentKey, static_cast<int>(found - presets.begin()), slot.GameFilePath());
    co_return;
}

// An index outside the list leaves the weather as it was. ChangeWeather ignores requests during a
// fade, hence the lock is lifted first.
Task<> WeatherController::Load(SaveSlot slot) {
    const int index = SaveStore::Load<int>(CurrentKey, slot.GameFilePath());
    if (index < 0 || index >= std::ssize(presets))
        co_return;

    // Fading from itself to itself shows it at once.
    lockChangeWeather = false;
    Current = presets[index];
    ChangeWeather(presets[index]);
    firstInit = false;
}

void WeatherController::OnValidate() {
    if (const Ref<SceneObject> player = Find::WithTag("Player"))
        Player = player->GetTransform();
    _effect = Find::First<RadiationDisplayer>(Inactive::Include);
    _levelsManager = Find::First<LevelsPartManager>();
}

void WeatherController::OnStart() {
    if (_levelsManager)
        _levelsManager->OnLevelBeginSwitch.AddListener({this, &WeatherController::OnLevelSwitched});
    if (GameConroller::IsNewGame())
        StartNewGame();
}

void WeatherController::OnFrame() {
    // StartNewGame and Load clear this flag after Current is set, and the checks below dereference
    // Current.
    if (firstInit)
        return;
    if (!lockChangeWeather && ToNextWeather() < 0.0f)
        ChangeRandomWeather(false);
    if (IsFlashDue())
        LightningRun();
    Irradiate();
}

Task<> WeatherController::StartNewGame() {
    ChangeRandomWeather(true);
    // Unscaled time, so slowing or stopping the game's clock does not prolong it. The fades
    // already run meanwhile, but flashes, radiation and further changes hold off.
    co_await Wait::UnscaledMilliseconds(StartUpMilliseconds);
    firstInit = false;
}

// Without a previous preset the blend starts from the value itself, which the last step has
// already moved. It then nears the target faster than linearly, and still lands on it when the
// share is 1.
template <class T>
void WeatherController::BlendToCurrent(T& value, T WeatherPreset::* setting, float share) const {
    value = Lerp(Previous ? *Previous.*setting : value, *Current.*setting, share);
}

Task<> WeatherController::SwitchToCurrent() {
    const auto light = [this](float share) {
        BlendToCurrent(Atmosphere::Current().AmbientLight, &WeatherPreset::EnviromentLight, share);
    };
    const auto fog = [this](float share) {
        BlendToCurrent(Atmosphere::Current().FogColor, &WeatherPreset::FogColor, share);
        BlendToCurrent(Atmosphere::Current().FogEnd, &WeatherPreset::FogDistance, share);
    };
    const auto rainfall = [this](float share) {
        float intensity = rain->Intensity();
        BlendToCurrent(intensity, &WeatherPreset::RainIntensity, share);
        rain->SetIntensity(intensity);
    };
    const auto materials = [this](float share) {
        for (const WeatherPreset::MaterialBehaviour& material : Current->MaterialsEnviroment)
            material.SetCurrentValue(Lerp(material.currentValue(), material.targetValue, share));
    };

    // The lock falls after the slowest fade: with 5, 10 and 20 seconds, the next change waits for
    // about 20.
    co_await WhenAll({Fade(lightTransitionTime, light), Fade(fogTransitionTime, fog),
                      Fade(rainTransitionTime, rainfall), SwitchWind(), Fade(windTransitionTime, materials)});
    lockChangeWeather = false;
}

// The two winds overlap: of 10 seconds, the new one rises during the first 5 and the old one falls
// during the last 5. On the first change there is no old one to fade.
Task<> WeatherController::SwitchWind() {
    const Ref<AudioSource> wind = landscape->Add<AudioSource>();
    wind->SetClip(Current->WindSound);
    wind->SetLooping(true);
    wind->SetVolume(0.0f);
    wind->SetGroup(targetAudioGroup);
    wind->Play();
    co_await Fade(windTransitionTime / 2.0f, [wind](float share) { wind->SetVolume(share); });

    if (const Ref<AudioSource> old = std::exchange(currentWindSound, wind)) {
        co_await Fade(windTransitionTime / 2.0f, [old](float share) { old->SetVolume(1.0f - share); });
        // Every switch adds a source to the landscape, so they would pile up if the old one
        // stayed.
        old->Destroy();
    }
}

// Blends at least once and ends with a share of exactly 1, so a fade of 0 seconds still applies
// its target. With a step of 0.02, a fade of 0.05 seconds gives shares of 0.4, 0.8 and 1.
Task<> WeatherController::Fade(float seconds, std::function<void(float)> blend) {
    float passed = 0.0f;
    do {
        passed += Time::FixedDelta;
        co_await Wait::PhysicsStep();
        blend(passed < seconds ? passed / seconds : 1.0f);
    } while (passed < seconds);
}

bool WeatherController::IsFlashDue() const {
    const bool mayFlash = !Current->Lightning.empty() && !changeAfterThunder && needThunder;
    return mayFlash && generatedLightingTime < Time::Now() - lastLighingTime;
}

Task<> WeatherController::LightningRun() {
    // Set before the flash begins; otherwise IsFlashDue would still hold in the next frame and
    // start another.
    lastLighingTime = Time::Now();
    const WeatherPreset::LightingBehaviour& flash = Random::Element(Current->Lightning);
    const float length = flash.FlashBehaviour.Keys().empty() ? 0.0f : flash.FlashBehaviour.Keys().back().Time;
    co_await Fade(length, [&](float share) {
        const float brightness = flash.FlashBehaviour.Evaluate(share * length);
        Atmosphere::Current().AmbientLight = Lerp(Current->EnviromentLight, flash.LightningColor, brightness);
    });

    Thunder(flash.DelayAfterFlash, flash.FlashSound);
    const float untilSilence = flash.DelayAfterFlash + (flash.FlashSound ? flash.FlashSound->Length() : 0.0f);
    // Keeps the weather until the thunder has died away. If that takes 8 seconds and 5 are left,
    // the wait grows to 13, and changeAfterThunder holds back further flashes until the change.
    if (ToNextWeather() < untilSilence) {
        changeAfterThunder = true;
        generatedWeatherTime += untilSilence;
    }
    generatedLightingTime = Within(Current->RateBetweenLightnings);
}

Task<> WeatherController::Thunder(float delay, Ref<AudioClip> sound) {
    co_await Wait::Milliseconds(RoundToInt(delay * 1000.0f));
    // needThunder is read after the delay, so entering a part without thunder in the meantime
    // drops the sound.
    if (thunderAudio && needThunder)
        thunderAudio->PlayOneShot(sound);
}

void WeatherController::Irradiate() {
    const bool isPoisoned = Current->RadioactiveRain && CheckPlayerHidden();
    // Zero stands for no hit yet, so the first one lands without waiting for DamageByRainRate.
    const bool isHitDue =
        lastPlayerDamageTime == 0.0f || Time::Now() - lastPlayerDamageTime > Current->DamageByRainRate;
    if (isPoisoned && isHitDue)
        DamagePlayer();
    if (radiactiveAudio)
        radiactiveAudio->SetVolume(
            MoveTowards(radiactiveAudio->Volume(), isPoisoned ? 1.0f : 0.0f, RadiationVolumeStep));
}

// True when the player stands in the open: the upward ray meets nothing within its height on the
// given layers. Trigger volumes give no shelter.
bool WeatherController::CheckPlayerHidden() const {
    return !Player ||
           !Physics::CastRay({Player->Position(), Axis::Up}, ToPlayerRaycastHeight, PlayerLayerMask, Triggers::Ignore);
}

void WeatherController::DamagePlayer() {
    lastPlayerDamageTime = Time::Now();
    // The class needs its hg:: here because the member Player hides its name.
    if (Player)
        Player->Object().Get<hg::Player>()->ChangeRadiation.Try({Current->DamageByRain});
    if (_effect)
        _effect->UseEffect(false);
}

}  // namespace hg

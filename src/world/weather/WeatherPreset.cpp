/*
 * Ties the members of a weather, its flashes and its material settings to the names that data
 * knows them by, and reads and writes those settings on the materials themselves. A quoted name
 * has to match the data letter for letter, odd spellings included, so changing one here means
 * changing the data with it.
 */
#include "world/weather/WeatherPreset.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"

namespace hg {

void WeatherPreset::LightingBehaviour::Describe(Type<LightingBehaviour>& type) {
    type.Field("LightningColor", &LightingBehaviour::LightningColor);
    type.Field("FlashBehaviour", &LightingBehaviour::FlashBehaviour);
    type.Field("DelayAfterFlash", &LightingBehaviour::DelayAfterFlash);
    type.Field("FlashSound", &LightingBehaviour::FlashSound);
}

// Only the goal is described; the present value belongs to the material.
void WeatherPreset::MaterialBehaviour::Describe(Type<MaterialBehaviour>& type) {
    type.Field("target", &MaterialBehaviour::target);
    type.Field("targetValue", &MaterialBehaviour::targetValue);
    type.Field("propertyName", &MaterialBehaviour::propertyName);
}

// Keeps no copy, so entries with the same material and property read the same number. The target
// must be set.
float WeatherPreset::MaterialBehaviour::currentValue() const {
    return target->GetFloat(propertyName);
}

// Const because the material changes and the preset does not: targetValue stays as it was.
void WeatherPreset::MaterialBehaviour::SetCurrentValue(float value) const {
    target->SetFloat(propertyName, value);
}

void WeatherPreset::Describe(Type<WeatherPreset>& type) {
    type.Field("IsStart", &WeatherPreset::IsStart);
    type.Field("EnviromentLight", &WeatherPreset::EnviromentLight);
    type.Field("FogColor", &WeatherPreset::FogColor);
    type.Field("FogDistance", &WeatherPreset::FogDistance);
    type.Field("RainIntensity", &WeatherPreset::RainIntensity);
    type.Field("RadioactiveRain", &WeatherPreset::RadioactiveRain);
    type.Field("DamageByRain", &WeatherPreset::DamageByRain);
    type.Field("Damaging", &WeatherPreset::Damaging);
    type.Field("DamageByRainRate", &WeatherPreset::DamageByRainRate);
    type.Field("Lightning", &WeatherPreset::Lightning);
    type.Field("RateBetweenLightnings", &WeatherPreset::RateBetweenLightnings);
    type.Field("WindSound", &WeatherPreset::WindSound);
    type.Field("MaterialsEnviroment", &WeatherPreset::MaterialsEnviroment);
}

}  // namespace hg

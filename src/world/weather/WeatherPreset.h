#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/data/Asset.h"
#include "shell/game/Difficulty.h"

namespace hg {

class AudioClip;
class Material;

/// One kind of weather.
struct WeatherPreset final : Asset {
    /// One kind of flash, and its thunder.
    struct LightingBehaviour {
        static void Describe(Type<LightingBehaviour>& type);

        Color LightningColor = Colors::Clear;
        Curve FlashBehaviour;          ///< By seconds: 0 is the ambient light and 1 the lightning's colour.
        float DelayAfterFlash = 3.0f;  ///< Seconds from the end of the flash to the thunder.
        Ref<AudioClip> FlashSound;
    };

    /// A value of a material that follows the weather.
    struct MaterialBehaviour {
        static void Describe(Type<MaterialBehaviour>& type);

        float currentValue() const;
        void SetCurrentValue(float value) const;

        Ref<Material> target;
        float targetValue = 0.0f;
        std::string propertyName = "_Turbulence";
    };

    static void Describe(Type<WeatherPreset>& type);

    bool IsStart = false;  ///< A new game may begin with it.
    Color EnviromentLight = Colors::Clear;
    Color FogColor = Colors::Clear;
    float FogDistance = 40.0f;  ///< Metres.
    float RainIntensity = 0.5f;

    bool RadioactiveRain = false;
    float DamageByRain = 5.0f;  ///< Radiation for each hit. The difficulty replaces it from `Damaging`.
    ChangableValue Damaging;
    float DamageByRainRate = 0.5f;  ///< Seconds between hits.

    std::vector<LightingBehaviour> Lightning;
    Vector2 RateBetweenLightnings{5.0f, 25.0f};  ///< The shortest and the longest pause, in seconds.
    Ref<AudioClip> WindSound;
    std::vector<MaterialBehaviour> MaterialsEnviroment;
};

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace hg {

/// The ambient light, the fog and the sky. A change shows in the next picture.
struct Atmosphere {
    /// That of the scene's `SceneAtmosphere`. A scene without one has the defaults, which may be changed all the same.
    static Atmosphere& Current();

    Color AmbientLight{0.38f, 0.45f, 0.48f};  ///< From above. Less comes from below.
    Color ProbeLight{0.24f, 0.23f, 0.22f};    ///< Takes its place on materials whose "_ProbesOn" is 1.
    float Exposure = 1.0f;
    float Wetness = 0.5f;  ///< 0..1: how much what faces upward shines.

    bool HasFog = false;
    Color FogColor{0.22f, 0.29f, 0.3f};  ///< Also the colour of the horizon, exactly as it is seen.
    float FogStart = 0.0f;               ///< Metres.
    float FogEnd = 40.0f;                ///< Metres. Nothing is drawn beyond it.
    float GroundMist = 0.35f;            ///< How much denser the fog is below the eye than above.

    /// How many times farther than the fog's end the lamps and the high outlines of landmarks still show. Below 1 it
    /// counts as 1.
    float FarSight = 2.5f;

    bool HasSky = true;       ///< Without one the background is the fog's colour.
    float Cloudiness = 0.6f;  ///< 0..1.
};

/// Gives a scene its atmosphere. Of several that are running, the last to be enabled counts.
class SceneAtmosphere final : public Component, public Atmosphere {
public:
    static void Describe(Type<SceneAtmosphere>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hg

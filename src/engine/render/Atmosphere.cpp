/*
 * Chooses the atmosphere in force from a list in `RenderScene` that components join when enabled
 * and leave when disabled. The last entry counts, or the scene's default if the list is empty.
 */
#include "engine/render/Atmosphere.h"

#include "engine/data/Type.h"
#include "engine/render/RenderScene.h"

namespace hg {

Atmosphere& Atmosphere::Current() {
    RenderScene& scene = RenderScene::Instance();
    return scene.Atmospheres.empty() ? scene.DefaultAtmosphere : *scene.Atmospheres.back();
}

void SceneAtmosphere::Describe(Type<SceneAtmosphere>& type) {
    type.Priority(EnginePriority);
    type.Field("AmbientLight", &Atmosphere::AmbientLight);
    type.Field("ProbeLight", &Atmosphere::ProbeLight);
    type.Field("Exposure", &Atmosphere::Exposure);
    type.Field("Wetness", &Atmosphere::Wetness);
    type.Field("HasFog", &Atmosphere::HasFog);
    type.Field("FogColor", &Atmosphere::FogColor);
    type.Field("FogStart", &Atmosphere::FogStart);
    type.Field("FogEnd", &Atmosphere::FogEnd);
    type.Field("FarSight", &Atmosphere::FarSight);
    type.Field("GroundMist", &Atmosphere::GroundMist);
    type.Field("HasSky", &Atmosphere::HasSky);
    type.Field("Cloudiness", &Atmosphere::Cloudiness);
}

void SceneAtmosphere::OnEnable() {
    RenderScene::Instance().Atmospheres.push_back(this);
}

// Removes by value, so the order of disabling is free. With A and then B enabled, disabling B
// brings A back, and disabling A leaves B in force.
void SceneAtmosphere::OnDisable() {
    std::erase(RenderScene::Instance().Atmospheres, this);
}

}  // namespace hg

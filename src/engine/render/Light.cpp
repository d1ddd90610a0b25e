/*
 * Keeps each enabled light in `RenderScene::Lights`, and describes the fields of a light by name.
 */
#include "engine/render/Light.h"

#include "engine/data/Type.h"
#include "engine/render/RenderScene.h"

namespace hg {

void Describe(EnumType<LightKind>& type) {
    type.Value("Point", LightKind::Point);
    type.Value("Spot", LightKind::Spot);
    type.Value("Directional", LightKind::Directional);
}

void Light::Describe(Type<Light>& type) {
    type.Priority(EnginePriority);
    type.Field("Kind", &Light::Kind);
    type.Field("Color", &Light::Color);
    type.Field("Intensity", &Light::Intensity);
    type.Field("Range", &Light::Range);
    type.Field("SpotAngle", &Light::SpotAngle);
    type.Field("GlowRadius", &Light::GlowRadius);
    type.Field("SeenFromAfar", &Light::SeenFromAfar);
    type.Field("CastsShadow", &Light::CastsShadow);
}

void Light::OnEnable() {
    // The list holds a plain pointer and does not own the light, so `OnDisable` has to take it out
    // again.
    RenderScene::Instance().Lights.push_back(this);
}

void Light::OnDisable() {
    // `std::erase` keeps the others in the order in which they were enabled.
    std::erase(RenderScene::Instance().Lights, this);
}

}  // namespace hg

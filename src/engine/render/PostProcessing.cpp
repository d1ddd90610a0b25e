/*
 * Describes the effect settings by name, and keeps the enabled volumes in `RenderScene::Volumes`.
 */
#include "engine/render/PostProcessing.h"

#include "engine/data/Type.h"
#include "engine/render/RenderScene.h"

namespace hg {

void DepthOfField::Describe(Type<DepthOfField>& type) {
    type.Field("Active", &DepthOfField::Active);
    type.Field("SharpDistance", &DepthOfField::SharpDistance);
    type.Field("BlurredDistance", &DepthOfField::BlurredDistance);
    type.Field("Radius", &DepthOfField::Radius);
}

void ColorGrading::Describe(Type<ColorGrading>& type) {
    type.Field("Saturation", &ColorGrading::Saturation);
}

void PostProcessingProfile::Describe(Type<PostProcessingProfile>& type) {
    type.Field("DepthOfField", &PostProcessingProfile::DepthOfField);
    type.Field("ColorGrading", &PostProcessingProfile::ColorGrading);
    type.Field("Vignette", &PostProcessingProfile::Vignette);
    type.Field("Grain", &PostProcessingProfile::Grain);
}

void PostProcessingVolume::Describe(Type<PostProcessingVolume>& type) {
    type.Priority(EnginePriority);
    type.Field("Profile", &PostProcessingVolume::Profile);
}

void PostProcessingVolume::OnEnable() {
    // Appending makes this the last enabled volume, the one that counts. A volume that is disabled
    // and enabled again moves to the end.
    RenderScene::Instance().Volumes.push_back(this);
}

void PostProcessingVolume::OnDisable() {
    // Erasing keeps the order of the rest. With A and then B enabled, disabling B leaves A last,
    // so A's profile counts again.
    std::erase(RenderScene::Instance().Volumes, this);
}

}  // namespace hg

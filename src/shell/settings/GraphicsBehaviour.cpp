/*
 * Applies the chosen graphics level to whatever a derived behaviour controls, at the start and on
 * each later change. MaterialGraphics does so by swapping the shaders of its materials.
 */
#include "shell/settings/GraphicsBehaviour.h"

#include "engine/data/Type.h"
#include "engine/model/Material.h"

#include <algorithm>

namespace hg {

void GraphicsBehaviour::OnStart() {
    SettingsContainer::OnChangeGraphics().AddListener({this, &GraphicsBehaviour::OnGraphicsChanged});
    // The event reports only later changes, so the current level is applied by hand.
    OnGraphicsChanged(SettingsContainer::Graphics());
}

void GraphicsBehaviour::OnDestroy() {
    // The settings' event is reached statically and can outlive this component, so the same
    // listener is taken off again.
    SettingsContainer::OnChangeGraphics().RemoveListener({this, &GraphicsBehaviour::OnGraphicsChanged});
}

void MaterialGraphics::Preset::Describe(Type<Preset>& type) {
    type.Field("target", &Preset::target);
    type.Field("targetMaterialShader", &Preset::targetMaterialShader);
}

void MaterialGraphics::MaterialSettings::Describe(Type<MaterialSettings>& type) {
    type.Field("material", &MaterialSettings::material);
    type.Field("presets", &MaterialSettings::presets);
}

void MaterialGraphics::Describe(Type<MaterialGraphics>& type) {
    type.Field("materials", &MaterialGraphics::materials);
}

void MaterialGraphics::OnGraphicsChanged(GraphicsType graphics) {
    for (const auto& [material, presets] : materials) {
        // The first preset for the level wins. A material with none keeps the shader it has, which
        // may come from the previous level.
        const auto preset = std::ranges::find(presets, graphics, &Preset::target);
        if (preset != presets.end())
            material->Shader = preset->targetMaterialShader;
    }
}

}  // namespace hg

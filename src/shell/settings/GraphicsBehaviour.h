#pragma once

#include "engine/scene/Component.h"
#include "shell/settings/SettingsContainer.h"

namespace hg {

class Material;
struct Shader;

/// A component that follows the graphics quality: it hears of it before its first frame, and of every change.
class GraphicsBehaviour : public Component {
protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void OnGraphicsChanged(GraphicsType graphics) = 0;
};

/// Gives shared materials the shader that suits the quality. A material without a preset for it is left alone.
class MaterialGraphics final : public GraphicsBehaviour {
public:
    struct Preset {
        static void Describe(Type<Preset>& type);

        GraphicsType target = GraphicsType::Low;
        Ref<Shader> targetMaterialShader;
    };

    struct MaterialSettings {
        static void Describe(Type<MaterialSettings>& type);

        Ref<Material> material;
        std::vector<Preset> presets;
    };

    static void Describe(Type<MaterialGraphics>& type);

private:
    void OnGraphicsChanged(GraphicsType graphics) override;

    std::vector<MaterialSettings> materials;
};

}  // namespace hg

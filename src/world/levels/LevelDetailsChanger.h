#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/settings/GraphicsBehaviour.h"

namespace hg {

/// Switches groups of objects by the graphics quality.
class LevelDetailsChanger final : public GraphicsBehaviour {
public:
    struct Detail {
        static void Describe(Type<Detail>& type);

        GraphicsType ForGraphics = GraphicsType::Low;
        std::vector<Ref<SceneObject>> Items;
        bool Enable = false;  ///< Whether that quality is the only one to have them, or the only one to lack them.
    };

    static void Describe(Type<LevelDetailsChanger>& type);

private:
    void OnGraphicsChanged(GraphicsType graphics) override;

    std::vector<Detail> details;
};

}  // namespace hg

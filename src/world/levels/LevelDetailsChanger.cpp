/*
 * Switches listed objects on or off when the graphics quality changes.
 */
#include "world/levels/LevelDetailsChanger.h"

#include "engine/data/Type.h"

namespace hg {

void LevelDetailsChanger::Detail::Describe(Type<Detail>& type) {
    type.Field("ForGraphics", &Detail::ForGraphics);
    type.Field("Items", &Detail::Items);
    type.Field("Enable", &Detail::Enable);
}

void LevelDetailsChanger::Describe(Type<LevelDetailsChanger>& type) {
    type.Field("details", &LevelDetailsChanger::details);
}

void LevelDetailsChanger::OnGraphicsChanged(GraphicsType graphics) {
    for (const Detail& detail : details) {
        for (const Ref<SceneObject>& item : detail.Items) {
            // With Low and Enable false, Low gives true == false, so off; another quality gives
            // false == false, so on.
            if (item)
                item->SetActive((graphics == detail.ForGraphics) == detail.Enable);
        }
    }
}

}  // namespace hg

/*
 * Switches a field on by name in scenes as they are built, by handing the value to the type's own
 * reader.
 */
#include "app/LaunchSwitches.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace hg {
namespace {

void SwitchOnBelow(SceneObject& root, std::string_view typeName, std::string_view field) {
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
        const TypeInfo& type = component->GetType().Info;
        if (type.IsA(typeName))
            type.ReadEntry(ComponentType::Whole(*component), {std::string(field), true}, {});
    }
}

}  // namespace

void SwitchOnInEveryScene(std::string_view typeName, std::string_view field) {
    // The listener outlives this call and holds only views of the names, so their text must live
    // as long.
    Scenes::Built().AddListener([typeName, field](std::span<SceneObject* const> roots) {
        for (SceneObject* root : roots)
            SwitchOnBelow(*root, typeName, field);
    });
}

}  // namespace hg

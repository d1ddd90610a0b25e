#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace hg {

/// What the engine knows of one concrete kind of component.
struct ComponentType {
    const TypeInfo& Info;
    std::unique_ptr<Component> (*Create)();

    // A component that overrides none of these costs a frame nothing.
    bool HasPhysicsStep = false;
    bool HasFrame = false;
    bool HasLateFrame = false;

    template <class T>
    static const ComponentType& Of();

    /// The address that `Info` expects for `component`.
    static void* Whole(Component& component) { return dynamic_cast<void*>(&component); }
    static const void* Whole(const Component& component) { return dynamic_cast<const void*>(&component); }
};

/// The kinds of component that data may name and `SceneObject::Add` may make. It lasts for the whole run.
namespace ComponentTypes {

void Register(const ComponentType& type);

template <class... Components>
void Register() {
    (Register(ComponentType::Of<Components>()), ...);
}

/// Throws a `DataError` for a name that was not registered.
const ComponentType& Named(std::string_view name);

/// Sorted by name.
std::vector<const ComponentType*> All();

}  // namespace ComponentTypes

template <class T>
const ComponentType& ComponentType::Of() {
    // A call that cannot be named from here is a private override.
    using Inherited = void (Component::*)();
    static const ComponentType type{.Info = TypeOf<T>(),
                                    .Create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                    .HasPhysicsStep =
                                        !requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, .HasFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    .HasLateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; },
};  // namespace hg
return type;
}

}  // namespace hg

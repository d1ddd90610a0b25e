/*
 * Turns address text from data into a live object, component or transform, and looks up members on
 * the result. `Resolve` splits the address at its first colon. The left part leads to an object,
 * inside a template or by a walk through the scene; the right part, or else the wanted kind, picks
 * something on that object. A failure at either stage ends in a `DataError`.
 */
#include "engine/scene/Address.h"

#include "engine/base/Text.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/scene/Templates.h"

namespace hg {
namespace {

Tracked* PickByKey(SceneObject& object, const ComponentKey& key) {
    if (key.TypeName == TypeName<SceneObject>())
        return &object;
    if (key.TypeName == TypeName<Transform>())
        return &object.GetTransform();
    // Derived types count too. With "#2" the first match lowers `toGo` to 1 and the second to 0,
    // which returns it; other components leave the count alone, because `&&` stops before the
    // decrement.
    int toGo = key.Number;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (component->GetType().Info.IsA(key.TypeName) && --toGo == 0)
            return component.get();
    }
    return nullptr;
}

// The order decides when several things fit: the object wins over its components, an earlier
// component over a later one, and the transform comes last.
Tracked* PickByKind(SceneObject& object, const ReferenceKind& kind) {
    if (kind.Fits(object))
        return &object;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (kind.Fits(*component))
            return component.get();
    }
    return kind.Fits(object.GetTransform()) ? &object.GetTransform() : nullptr;
}

/// The root for "file", and the first object of that name, at any depth, for "file#Name".
SceneObject* ObjectInTemplate(std::string_view path) {
    const std::size_t hash = path.find('#');
    SceneObject& root = Templates::Load(path.substr(0, hash));
    if (hash == std::string_view::npos)
        return &root;

    SceneObject* found = nullptr;
    // The walk does not stop early, so `!found` keeps a later object of the same name from
    // replacing the first.
    root.ForEachInTree(Inactive::Include, [&](SceneObject& object) {
        if (!found && object.Name() == path.substr(hash + 1))
            found = &object;
    });
    return found;
}

}  // namespace

Tracked& AddressResolver::Resolve(std::string_view address, const ReferenceKind& kind) const {
    const std::size_t colon = address.find(':');
    const std::string_view path = address.substr(0, colon);
    SceneObject* object =
        Resources::IsDocument(path.substr(0, path.find('#'))) ? ObjectInTemplate(path) : ObjectAt(path);
    if (!object)
        throw DataError(fmt::format("there is no object '{}'", path));

    const bool hasKey = colon != std::string_view::npos;
    const std::string_view wanted = hasKey ? address.substr(colon + 1) : kind.Name;
    Tracked* target = hasKey ? PickByKey(*object, ComponentKey(wanted)) : PickByKind(*object, kind);
    if (!target)
        throw DataError(fmt::format("'{}' has no {}", object->Location(), wanted));
    // Matters for an address with a key, which picks by type name alone; `PickByKind` has already
    // tested the fit.
    if (!kind.Fits(*target))
        throw DataError(fmt::format("'{}' is not a {}", address, kind.Name));
    return *target;
}

SceneObject* AddressResolver::ChildNamed(const SceneObject* parent, std::string_view name) const {
    if (!parent)
        return Find::AtPath(name).Get();
    const Ref<Transform> child = parent->GetTransform().Find(name);
    return child ? &child->Object() : nullptr;
}

SceneObject* AddressResolver::ObjectAt(std::string_view path) const {
    const std::vector<std::string_view> steps = Split(path, '/');
    if (path.empty() || path.back() == '/')
        return nullptr;

    // Null stands for the top of the scene.
    SceneObject* here = m_top;
    // "/Village/Barn" splits into an empty first step and so starts at the top of the scene,
    // "./Door" starts at `m_self`, and "Door" or "~/Door" at `m_top`.
    if (steps.front().empty())
        here = nullptr;
    else if (steps.front() == "." || steps.front() == "..")
        here = m_self;

    for (const std::string_view step : steps) {
        if (step.empty() || step == "." || step == "~")
            continue;
        // Stepping up from a top object leaves `here` null, so "../Door" then looks for Door at
        // the top of the scene.
        if (step == ".." && here) {
            const Ref<Transform> parent = here->GetTransform().Parent();
            here = parent ? &parent->Object() : nullptr;
            continue;
        }
        here = ChildNamed(here, step);
        if (!here)
            return nullptr;
    }
    return here;
}

// `TypeName` views the caller's text, which must outlive the key. In "AudioSource#2" it covers 11
// of 13 characters, so the number is read from position 12. Text that does not parse becomes 0,
// which the check below refuses.
ComponentKey::ComponentKey(std::string_view key) : TypeName(key.substr(0, key.find('#'))) {
    if (TypeName.size() < key.size())
        Number = ParseInt(key.substr(TypeName.size() + 1)).value_or(0);
    if (Number < 1)
        throw DataError(fmt::format("expected a number from 1 after the '#' of '{}'", key));
}

BoundMember FindMember(Tracked& target, std::string_view name) {
    if (auto* component = dynamic_cast<Component*>(&target))
        return component->GetType().Info.Find(ComponentType::Whole(*component), name);
    if (auto* object = dynamic_cast<SceneObject*>(&target))
        return TypeOf<SceneObject>().Find(object, name);
    return {};
}

}  // namespace hg

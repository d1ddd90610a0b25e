/*
 * Answers scene queries from three indexes: components by concrete type, objects by name and
 * objects by tag. `Add` and `Remove` keep them current, and `Relabel` moves an object when its
 * name or tag changes. The sets are sorted by `SceneOrder`, so the first acceptable entry of a set
 * is also the earliest in the scene.
 */
#include "engine/scene/Find.h"

#include "engine/scene/ComponentType.h"

#include <algorithm>

namespace hg {
namespace {

bool IsWanted(const SceneObject& object, Inactive inactive) {
    return object.IsActive() || inactive == Inactive::Include;
}

template <class Index>
const typename Index::mapped_type& Labelled(const Index& index, std::string_view label) {
    // An unknown label yields this shared empty set, so that a query does not add an entry to the
    // index.
    static const typename Index::mapped_type none;
    const auto found = index.find(label);
    return found == index.end() ? none : found->second;
}

template <class Index>
Ref<SceneObject> FirstLabelled(const Index& index, std::string_view label, Inactive inactive) {
    for (SceneObject* object : Labelled(index, label)) {
        if (IsWanted(*object, inactive))
            return object;
    }
    return nullptr;
}

// The set finds the object through `SceneOrder`, which reads its transform, so the transform must
// still exist here and its serial must be the one it was added with. A label whose last object
// goes is dropped from the index.
template <class Index>
void Unlist(Index& index, const std::string& label, SceneObject& object) {
    const auto found = index.find(label);
    if (found != index.end() && found->second.erase(&object) && found->second.empty())
        index.erase(found);
}

}  // namespace

// Components of a group share one concrete type, so the filter's answer for the first holds for
// the rest and is kept. An empty group has nothing to ask, and its false is not stored, so the
// filter still gets its say once a component arrives.
bool Find::TypeGroup::Passes(Filter filter) {
    if (Components.empty())
        return false;
    const auto [verdict, isNew] = Verdicts.try_emplace(filter);
    if (isNew)
        verdict->second = filter(**Components.begin());
    return verdict->second;
}

Component* Find::TypeGroup::First(Inactive inactive) const {
    for (Component* component : Components) {
        if (IsWanted(component->Object(), inactive))
            return component;
    }
    return nullptr;
}

template <class Accept>
Component* Find::FirstOfGroups(const Accept& accept, Inactive inactive) {
    Component* first = nullptr;
    for (auto& [type, group] : m_byType) {
        Component* candidate = accept(*type, group) ? group.First(inactive) : nullptr;
        // Each group offers its own earliest component, and these still have to be compared: with
        // serials 7 and 4 from two groups, 4 wins.
        if (candidate && (!first || SceneOrder()(candidate, first)))
            first = candidate;
    }
    return first;
}

Ref<Component> Find::OfTypeNamed(std::string_view typeName, Inactive inactive) {
    const auto isNamed = [&](const ComponentType& type, const TypeGroup&) { return type.Info.IsA(typeName); };
    return Instance().FirstOfGroups(isNamed, inactive);
}

Ref<SceneObject> Find::WithTag(std::string_view tag, Inactive inactive) {
    return FirstLabelled(Instance().m_byTag, tag, inactive);
}

std::vector<Ref<SceneObject>> Find::AllWithTag(std::string_view tag, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : Labelled(Instance().m_byTag, tag)) {
        if (IsWanted(*object, inactive))
            found.emplace_back(object);
    }
    return found;
}

Ref<SceneObject> Find::Named(std::string_view name, Inactive inactive) {
    return FirstLabelled(Instance().m_byName, name, inactive);
}

Ref<SceneObject> Find::AtPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // "Village/Barn/Door" looks up "Village" and then "Barn/Door" below it. The index holds
    // objects at any depth, so those with a parent are skipped. If one top object lacks the rest
    // of the path, the next of the same name is tried.
    for (SceneObject* top : Labelled(Instance().m_byName, path.substr(0, slash))) {
        if (top->GetTransform().Parent())
            continue;
        if (slash == std::string_view::npos)
            return top;
        if (const Ref<Transform> below = top->GetTransform().Find(path.substr(slash + 1)))
            return below->Object();
    }
    return nullptr;
}

Component* Find::FirstMatch(Filter filter, Inactive inactive) {
    return FirstOfGroups([filter](const ComponentType&, TypeGroup& group) { return group.Passes(filter); }, inactive);
}

std::vector<Component*> Find::AllMatches(Filter filter, Inactive inactive) {
    std::vector<Component*> found;
    for (auto& [type, group] : m_byType) {
        if (group.Passes(filter))
            found.insert(found.end(), group.Components.begin(), group.Components.end());
    }
    std::erase_if(found, [&](const Component* component) { return !IsWanted(component->Object(), inactive); });
    // Each group arrives sorted, but the groups were joined in the arbitrary order of a hash map.
    std::sort(found.begin(), found.end(), SceneOrder());
    return found;
}

void Find::Add(SceneObject& object) {
    m_byName[object.Name()].insert(&object);
    if (!object.Tag().empty())
        m_byTag[object.Tag()].insert(&object);
}

void Find::Remove(SceneObject& object) {
    Unlist(m_byName, object.Name(), object);
    Unlist(m_byTag, object.Tag(), object);
}

void Find::Add(Component& component) {
    auto& components = m_byType[&component.GetType()].Components;
    // The hint makes insertion cheap when the component is newer than the rest of its group; any
    // other is still put in its proper place.
    components.insert(components.end(), &component);
}

void Find::Remove(Component& component) {
    m_byType[&component.GetType()].Components.erase(&component);
}

void Find::Relabel(SceneObject& object, std::string& label, std::string value) {
    // Must come before the assignment, because `Unlist` looks the object up under its current
    // label.
    Remove(object);
    label = std::move(value);
    if (object.IsInScene())
        Add(object);
}

}  // namespace hg

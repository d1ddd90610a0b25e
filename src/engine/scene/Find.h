#pragma once

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <set>
#include <unordered_map>

namespace hg {

/// Looks things up in the scene through indexes, without walking it. Results come in `SceneOrder`.
/// `T` is a component's type, any of its bases or any of its interfaces. Transforms are not indexed.
class Find final : public Service<Find> {
public:
    template <class T>
    static Ref<T> First(Inactive inactive = Inactive::Skip) {
        return dynamic_cast<T*>(Instance().FirstMatch(&Is<T>, inactive));
    }

    template <class T>
    static std::vector<Ref<T>> All(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (Component* component : Instance().AllMatches(&Is<T>, inactive))
            found.emplace_back(dynamic_cast<T*>(component));
        return found;
    }

    /// The first component whose type, or one of whose described bases, has this name.
    static Ref<Component> OfTypeNamed(std::string_view typeName, Inactive inactive = Inactive::Skip);

    static Ref<SceneObject> WithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
    static std::vector<Ref<SceneObject>> AllWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

    /// At any depth.
    static Ref<SceneObject> Named(std::string_view name, Inactive inactive = Inactive::Skip);

    /// By its path from the top of the scene, as in "Village/Barn/Door", active or not.
    static Ref<SceneObject> AtPath(std::string_view path);

private:
    friend class Objects;
    friend class SceneObject;

    using Filter = bool (*)(const Component&);
    using ObjectSet = std::set<SceneObject*, SceneOrder>;
    using ObjectsByLabel = std::map<std::string, ObjectSet, std::less<>>;

    struct TypeGroup {
        std::set<Component*, SceneOrder> Components;
        std::unordered_map<Filter, bool> Verdicts;  ///< What each filter said about this type.

        bool Passes(Filter filter);
        Component* First(Inactive inactive) const;
    };

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    template <class Accept>
    Component* FirstOfGroups(const Accept& accept, Inactive inactive);
    Component* FirstMatch(Filter filter, Inactive inactive);
    std::vector<Component*> AllMatches(Filter filter, Inactive inactive);

    void Add(SceneObject& object);
    void Remove(SceneObject& object);
    void Add(Component& component);
    void Remove(Component& component);

    /// Changes `label`, which is the name or the tag of `object`.
    void Relabel(SceneObject& object, std::string& label, std::string value);

    std::unordered_map<const ComponentType*, TypeGroup> m_byType;
    ObjectsByLabel m_byName;
    ObjectsByLabel m_byTag;
};

}  // namespace hg

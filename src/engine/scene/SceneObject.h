#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hg {

/// Whether a search also looks at inactive objects. It finds disabled components either way.
enum class Inactive { Skip, Include };

/// A named thing in the scene, or in a template: a transform and a list of components. `Objects` makes them.
/// The `Get` family takes a component's type, any of its bases or any of its interfaces.
class SceneObject final : public Tracked {
public:
    static void Describe(Type<SceneObject>& type);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);

    /// Empty for an object without one.
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag);

    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer);

    /// "/Village/Barn/Door".
    std::string Location() const override;

    /// The same in every run for an object loaded with a scene; 0 for one made at run time.
    std::int64_t PersistentId() const { return m_persistentId; }

    Transform& GetTransform() const { return m_transform; }

    /// False for the objects of a template, which are never active and which `Find` does not see.
    bool IsInScene() const { return m_isInScene; }

    /// Whether this object and all above it are switched on.
    bool IsActive() const { return m_isActive; }

    /// The object's own switch.
    bool IsActiveSelf() const { return m_isActiveSelf; }
    void SetActive(bool active);

    /// Keeps the whole hierarchy that this object belongs to when another scene is loaded.
    void SurviveSceneLoads();

    /// Destroys it and all below it at the end of the frame in which `delay` scaled seconds are over.
    void Destroy(float delay = 0.0f);

    /// Empties every reference to it now. Its memory lasts until the end of the frame, so the caller may be inside it.
    void DestroyNow();

    /// Adds a component of a registered type. On an active object it is created and enabled at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeName<T>()));
    }

    Component& Add(std::string_view typeName);

    /// In the order they were added, without the transform.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    template <class T>
    Ref<T> Get() const {
        if constexpr (std::is_same_v<T, Transform>)
            return m_transform;
        for (const std::unique_ptr<Component>& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// On this object or else the nearest one above it, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !m_transform.m_parent ? own : m_transform.m_parent->Object().GetInParents<T>();
    }

    /// The first on this object or below it, in hierarchy order. Only the switches below this object count.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Get<T>();
        for (const Transform* child : m_transform.m_children) {
            if (!found && child->Object().IsSearched(inactive))
                found = child->Object().GetInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        ForEachInTree(inactive, [&](const SceneObject& object) { object.AppendAll(found); });
        return found;
    }

    /// Visits this object and those below it in hierarchy order. `visit` must leave the hierarchy as it is.
    template <class Visit>
    void ForEachInTree(Inactive inactive, const Visit& visit) const {
        visit(m_transform.Object());
        for (const Transform* child : m_transform.m_children) {
            if (child->Object().IsSearched(inactive))
                child->Object().ForEachInTree(inactive, visit);
        }
    }

private:
    friend class Objects;
    friend class SceneBuilder;
    friend class Transform;

    explicit SceneObject(std::string name);

    bool IsSearched(Inactive inactive) const { return m_isActiveSelf || inactive == Inactive::Include; }

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        if constexpr (std::is_same_v<T, Transform>)
            found.emplace_back(m_transform);
        for (const std::unique_ptr<Component>& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        }
    }

    /// Makes a component without calling it.
    Component& Attach(const ComponentType& type);
    void Adopt(Component& component, const ComponentType& type);

    /// Brings `m_isActive` up to date here and below, and makes the calls that follow from it.
    void RefreshActivity();

    /// The first half of that: appends the components of each object that changed.
    void SpreadActivity(std::vector<Component*>& affected);

    mutable Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
    std::int64_t m_persistentId = 0;
    std::size_t m_ownerIndex = 0;  ///< Where `Objects` keeps it.
    Layer m_layer;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isInScene = false;
    bool m_isDying = false;
    bool m_survivesLoads = false;
};

}  // namespace hg

#pragma once

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace hg {

/// Where a copy goes. What is left out is taken from the original's local pose.
struct CopyPlace {
    Ref<Transform> Parent;
    std::optional<Vector3> Position;     ///< In the world.
    std::optional<Quaternion> Rotation;  ///< In the world.
};

/// Owns every scene object: makes them, copies them, brings them into the scene and destroys them.
class Objects final : public Service<Objects> {
public:
    ~Objects();

    /// An empty, active object in the scene, at its parent's origin.
    static SceneObject& Create(std::string name, const Ref<Transform>& parent = nullptr);

    /// Copies a template or an object of the scene, with all below it and every declared field as it is now.
    /// References inside the original point into the copy. An active copy is created and enabled at once.
    static Ref<SceneObject> Copy(const SceneObject& original, const CopyPlace& place = {});

    /// Copies the component's object, and returns the component's counterpart.
    template <std::derived_from<Component> T>
    static Ref<T> Copy(const T& original, const CopyPlace& place = {}) {
        return dynamic_cast<T*>(CopyTree(original.Object(), place, original).Target());
    }

    /// How many objects exist, those of templates included.
    static std::size_t Count() { return Instance().m_objects.size(); }

    /// An object outside the scene, where a scene or a template is put together.
    SceneObject& Build(std::string name, SceneObject* parent);

    /// Makes the `OnValidate` calls of built trees.
    void Validate(std::span<SceneObject* const> roots);

    /// Brings built trees into the scene: indexes them, validates them, then creates and enables what is active.
    void EnterScene(std::span<SceneObject* const> roots);

    void DestroyTrees(std::span<SceneObject* const> roots);

    /// Destroys the scene, apart from the objects that survive loads.
    void DestroyScene();
    void DestroyAll();

    /// Carries out the requests to destroy that have come due.
    void DestroyDue();

    /// Frees what has been destroyed. No call into a component may be under way.
    void FreeDestroyed();

private:
    friend class Component;
    friend class SceneObject;

    struct Doomed {
        Ref<Tracked> Target;
        double DueTime = 0.0;
    };

    /// Returns what `wanted`, somewhere in the original, became in the copy.
    static Handle CopyTree(const SceneObject& original, const CopyPlace& place, const Tracked& wanted);
    SceneObject& BuildLike(const SceneObject& original, SceneObject* parent, CopyContext& copies);

    void Enrol(Component& component);
    void CallTrees(std::span<SceneObject* const> roots, void (Component::*call)());
    void RefreshActivity(std::span<SceneObject* const> roots);
    void DestroyLater(Tracked& target, float delay);
    void DestroyComponent(Component& component);
    void DestroyRoots(bool (*isChosen)(const SceneObject& root));
    void Bury(SceneObject& object);
    void Bury(Component& component);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<Doomed> m_doomed;
    std::vector<std::unique_ptr<Tracked>> m_destroyed;
    std::uint64_t m_lastSerial = 0;
};

}  // namespace hg

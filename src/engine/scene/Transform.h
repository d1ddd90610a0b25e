#pragma once

#include "engine/base/Rotation.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>
#include <vector>

namespace hg {

/// A position, a rotation and a scale. Nested poses multiply their scales axis by axis, so nothing is ever sheared.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1.0f};
};

/// Lets the engine's services follow a transform without looking at it every frame.
class TransformWatcher {
public:
    /// The world pose has changed, and will not be reported again until somebody has read it.
    /// Only take note here: the scene is in the middle of a change.
    virtual void OnTransformChanged() = 0;

    /// A child has come, gone or changed its place among the others. Only take note here too.
    virtual void OnChildrenChanged() {}

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;

    TransformWatcher* m_nextWatcher = nullptr;
};

/// Where an object is, and its place in the hierarchy. Every object has exactly one.
/// A value that is not finite is logged and ignored.
class Transform final : public Component {
public:
    /// Which pose stays as it is when the parent changes.
    enum class Keep { WorldPose, LocalPose };

    static void Describe(Type<Transform>& type);

    const Pose& LocalPose() const { return m_local; }
    Vector3 LocalPosition() const { return m_local.Position; }
    Quaternion LocalRotation() const { return m_local.Rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_local.Rotation); }
    Vector3 LocalScale() const { return m_local.Scale; }

    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    const Pose& WorldPose() const {
        if (m_isWorldStale)
            RefreshWorld();
        return m_world;
    }

    Vector3 Position() const { return WorldPose().Position; }
    Quaternion Rotation() const { return WorldPose().Rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 WorldScale() const { return WorldPose().Scale; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// Turns the forward axis to a point in the world.
    void LookAt(Vector3 point, Vector3 up = Axis::Up);

    // Points and vectors are scaled; directions are only rotated. An axis of scale 0 maps back to 0.
    Vector3 PointToWorld(Vector3 point) const { return Position() + VectorToWorld(point); }
    Vector3 PointToLocal(Vector3 point) const { return VectorToLocal(point - Position()); }
    Vector3 VectorToWorld(Vector3 vector) const { return Rotation() * (vector * WorldScale()); }
    Vector3 VectorToLocal(Vector3 vector) const;
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    Ref<Transform> Parent() const { return m_parent; }
    Transform& Root();

    /// Copy the list before doing anything that may add, move or destroy children.
    std::span<Transform* const> Children() const { return m_children; }

    /// Throws when there is no such child.
    Transform& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    int ChildCount() const { return static_cast<int>(m_children.size()); }

    /// A descendant by its path of names, as in "Arm/Hand"; empty when there is none.
    Ref<Transform> Find(std::string_view path) const;

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Transform& ancestor) const;

    /// Becomes the last child of `parent`, or a root when that is empty. A loop throws.
    /// Nothing happens while either side is being destroyed.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WorldPose);

    /// The place among the parent's children; an index out of range means the nearest end. A root has none.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// A watcher must be removed before it is destroyed.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class Objects;
    friend class SceneObject;

    void Link(Transform* parent);
    void MarkMoved();
    void ReportChildrenChanged() const;
    void RefreshWorld() const;
    bool Accepts(bool isFinite) const;

    Pose m_local;
    mutable bool m_isWorldStale = true;  ///< When set, it is set on every descendant too.
    Transform* m_parent = nullptr;
    TransformWatcher* m_firstWatcher = nullptr;
    std::vector<Transform*> m_children;
    mutable Pose m_world;
};

}  // namespace hg

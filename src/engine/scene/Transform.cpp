/*
 * Stores the local pose and derives the world pose from it on demand. The setters store a finite
 * value and call `MarkMoved`, which makes the subtree stale and tells its watchers; the next call
 * of `WorldPose` recomputes the pose from the parent's. World setters convert into the parent's
 * space and then use the local ones. `SetParent` relinks first, then restores the world pose if
 * asked, and brings the object's activity up to date last.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

Vector3 Unscaled(Vector3 vector, Vector3 scale) {
    // A zero scale gives 0 instead of an infinity or NaN, which the setters would refuse.
    const auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.State("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.State("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.State("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.State("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.State("Position", &Transform::Position, &Transform::SetPosition);
    type.State("Rotation", &Transform::Rotation, &Transform::SetRotation);
    type.State("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.State("Forward", &Transform::Forward);
    type.State("ChildCount", &Transform::ChildCount);
}

void Transform::SetLocalPose(const Pose& pose) {
    if (!Accepts(IsFinite(pose.Position) && IsFinite(pose.Rotation) && IsFinite(pose.Scale)))
        return;
    m_local = {pose.Position, Normalized(pose.Rotation), pose.Scale};
    MarkMoved();
}

void Transform::SetLocalPosition(Vector3 position) {
    // NaN equals nothing, so a bad value gets past the comparison and is caught by `Accepts`.
    if (position == m_local.Position || !Accepts(IsFinite(position)))
        return;
    m_local.Position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (!Accepts(IsFinite(rotation)))
        return;
    // Normalised before the comparison, because the stored rotation went through the same step.
    rotation = Normalized(rotation);
    if (std::exchange(m_local.Rotation, rotation) != rotation)
        MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == m_local.Scale || !Accepts(IsFinite(scale)))
        return;
    m_local.Scale = scale;
    MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // From its own position there is no direction to look in, so the rotation stays.
    if (point != Position())
        SetRotation(LookRotation(point - Position(), up));
}

Vector3 Transform::VectorToLocal(Vector3 vector) const {
    // Undoes `VectorToWorld` in reverse order: that scales and then rotates, so this rotates back
    // and then divides.
    return Unscaled(DirectionToLocal(vector), WorldScale());
}

Transform& Transform::Root() {
    return m_parent ? m_parent->Root() : *this;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Transform* child : m_children) {
        // The first child of that name decides. With two children called "Arm", the path
        // "Arm/Hand" searches only the first of them.
        if (child->Object().Name() == name)
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    if (parent.Get() == m_parent || Object().m_isDying || (parent && parent->Object().m_isDying))
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Object().Location() + " cannot become a child of itself");
    if (parent && parent->Object().IsInScene() != Object().IsInScene())
        throw std::logic_error("a template and the scene cannot share a hierarchy");

    // A copy, since `Link` makes the pose stale and the next read overwrites `m_world`. Reading it
    // here also clears the stale flag, without which `MarkMoved` would return early and report
    // nothing.
    const Pose world = WorldPose();
    Link(parent.Get());
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(world.Position, world.Rotation);
        // Under a parent of world scale 2, a world scale of 6 becomes a local scale of 3.
        SetLocalScale(m_parent ? Unscaled(world.Scale, m_parent->WorldScale()) : world.Scale);
    }
    // Comes last so that the calls it makes find the object linked and in its final pose.
    Object().RefreshActivity();
}

int Transform::SiblingIndex() const {
    if (!m_parent)
        return 0;
    const std::vector<Transform*>& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    std::vector<Transform*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The child is already out of the list, so `ChildCount` is the last valid place to insert. For
    // A, B, C, moving A to 9 clamps to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), this);
    m_parent->ReportChildrenChanged();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // A stale pose would swallow the first report.
    WorldPose();
    // The list runs through the watchers themselves, so a watcher can be in only one transform's
    // list at a time.
    watcher.m_nextWatcher = std::exchange(m_firstWatcher, &watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links and not the watchers, so the first entry needs no special case. A watcher
    // that is not in the list changes nothing.
    for (TransformWatcher** link = &m_firstWatcher; *link; link = &(*link)->m_nextWatcher) {
        if (*link == &watcher) {
            *link = watcher.m_nextWatcher;
            return;
        }
    }
}

void Transform::Link(Transform* parent) {
    if (m_parent) {
        std::erase(m_parent->m_children, this);
        m_parent->ReportChildrenChanged();
    }
    m_parent = parent;
    if (m_parent) {
        m_parent->m_children.push_back(this);
        m_parent->ReportChildrenChanged();
    }
    MarkMoved();
}

void Transform::ReportChildrenChanged() const {
    for (TransformWatcher* watcher = m_firstWatcher; watcher; watcher = watcher->m_nextWatcher)
        watcher->OnChildrenChanged();
}

void Transform::MarkMoved() {
    // Already stale means that everything below is stale too and the watchers have been told, so
    // repeated moves between two reads cost one walk.
    if (std::exchange(m_isWorldStale, true))
        return;
    for (TransformWatcher* watcher = m_firstWatcher; watcher; watcher = watcher->m_nextWatcher)
        watcher->OnTransformChanged();
    for (Transform* child : m_children)
        child->MarkMoved();
}

void Transform::RefreshWorld() const {
    m_isWorldStale = false;
    if (!m_parent) {
        m_world = m_local;
        return;
    }
    // Refreshes stale ancestors first, so a fresh transform never stands below a stale one. The
    // early return in `MarkMoved` depends on that.
    const Pose& parent = m_parent->WorldPose();
    // With an unrotated parent at x 10 and scale 2, a local x of 3 gives 10 + 3 * 2 = 16.
    m_world.Position = parent.Position + parent.Rotation * (m_local.Position * parent.Scale);
    m_world.Rotation = parent.Rotation * m_local.Rotation;
    m_world.Scale = parent.Scale * m_local.Scale;
}

bool Transform::Accepts(bool isFinite) const {
    if (!isFinite) [[unlikely]]
        Log::Error("{}: refused a value that is not finite", Location());
    return isFinite;
}

}  // namespace hg

/*
 * Keeps the navigation system informed of a box on an object. Enabling starts both the transform
 * watch and the registration, and disabling ends both. A move in between is merely noted, and the
 * footprint is worked out from the transform when asked for.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/data/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/walk/Footprint.h"

namespace hg {

void NavigationObstacle::Describe(Type<NavigationObstacle>& type) {
    type.Priority(EnginePriority);
    type.Field("Center", &NavigationObstacle::m_center);
    type.Field("Size", &NavigationObstacle::m_size);
}

Footprint NavigationObstacle::GetFootprint() const {
    const Transform& transform = GetTransform();
    // The half edges go through VectorToWorld, so that the object's position counts once, in the
    // centre.
    const Vector3 half = m_size * 0.5f;
    return Footprint::Around(transform.PointToWorld(m_center),
                             {transform.VectorToWorld(Axis::Right * half.x), transform.VectorToWorld(Axis::Up * half.y),
                              transform.VectorToWorld(Axis::Forward * half.z)});
}

void NavigationObstacle::OnEnable() {
    GetTransform().AddWatcher(*this);
    Navigation::Instance().Add(*this);
}

void NavigationObstacle::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    Navigation::Instance().Remove(*this);
}

void NavigationObstacle::OnTransformChanged() {
    Navigation::Instance().NoteMovedObstacle();
}

}  // namespace hg

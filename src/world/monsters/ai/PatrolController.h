#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace hg {

template <class E>
class EnumType;

/// Chooses where a monster strolls next: a spot of ground near it, or one of a group of points.
class PatrolController final : public Component {
public:
    enum class NavigationType { RandomInRadius, RandomInGroup };

    static void Describe(Type<PatrolController>& type);

    bool navByRadius() const { return navigationType == NavigationType::RandomInRadius; }
    bool navByGroup() const { return navigationType == NavigationType::RandomInGroup; }

    /// Zero means that there is none.
    Vector3 CurrentPoint() const { return m_currentPoint; }
    void GeneratePoint();
    /// The points of the group that are near enough to the observed object.
    std::vector<Ref<Transform>> GetMaybePoints() const;

private:
    Vector3 PointOnGround() const;
    Vector3 PointOfGroup() const;

    NavigationType navigationType = NavigationType::RandomInRadius;
    Ref<Transform> pointsParent;
    Ref<Transform> observedObject;
    float selectionRadius = 50.0f;  ///< Metres around the observed object.
    float radiusPatrol = 15.0f;     ///< Metres from the monster, along each level axis.
    LayerMask checkingMask{2};      ///< What counts as ground.
    Vector3 m_currentPoint;
};

void Describe(EnumType<PatrolController::NavigationType>& type);

}  // namespace hg

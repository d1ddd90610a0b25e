/*
 * Picks a random patrol destination and holds it until GeneratePoint is called again. The mode
 * decides between casting a ray onto the ground around the monster and drawing from the nearby
 * children of pointsParent. Either can fail and yield the zero vector, which PatrolableAI::Patrol
 * takes as a request to generate again on a later frame.
 */
#include "world/monsters/ai/PatrolController.h"

#include "engine/base/RandomElement.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace hg {
namespace {

constexpr float GroundRayHeight = 50.0f;
constexpr float GroundRayLength = 999.0f;

}  // namespace

void Describe(EnumType<PatrolController::NavigationType>& type) {
    type.Value("RandomInRadius", PatrolController::NavigationType::RandomInRadius);
    type.Value("RandomInGroup", PatrolController::NavigationType::RandomInGroup);
}

void PatrolController::Describe(Type<PatrolController>& type) {
    type.Field("navigationType", &PatrolController::navigationType);
    type.Field("pointsParent", &PatrolController::pointsParent);
    type.Field("observedObject", &PatrolController::observedObject);
    type.Field("selectionRadius", &PatrolController::selectionRadius);
    type.Field("radiusPatrol", &PatrolController::radiusPatrol);
    type.Field("checkingMask", &PatrolController::checkingMask);
    type.State("CurrentPoint", &PatrolController::CurrentPoint);
}

void PatrolController::GeneratePoint() {
    m_currentPoint = navByRadius() ? PointOnGround() : PointOfGroup();
}

// Without a parent the list is empty. With children, observedObject must be set, since distances
// are measured from it and not from the monster.
std::vector<Ref<Transform>> PatrolController::GetMaybePoints() const {
    std::vector<Ref<Transform>> points;
    if (!pointsParent)
        return points;
    for (Transform* point : pointsParent->Children()) {
        if (Distance(point->Position(), observedObject->Position()) < selectionRadius)
            points.emplace_back(point);
    }
    return points;
}

// The offsets form a square, not a circle: with a radius of 15, a corner lies about 21 metres
// away.
Vector3 PatrolController::PointOnGround() const {
    const float x = Random::Range(-radiusPatrol, radiusPatrol);
    const float z = Random::Range(-radiusPatrol, radiusPatrol);
    const Vector3 above = GetTransform().Position() + Vector3(x, GroundRayHeight, z);
    // Starting 50 above the monster, the ray reaches 949 below its level, so higher and lower
    // ground is both found.
    const std::optional<Hit> ground =
        Physics::CastRay({above, Axis::Down}, GroundRayLength, checkingMask, Triggers::Ignore);
    return ground ? ground->Point : Vector3();
}

Vector3 PatrolController::PointOfGroup() const {
    const std::vector<Ref<Transform>> points = GetMaybePoints();
    return points.empty() ? Vector3() : Random::Element(points)->Position();
}

}  // namespace hg

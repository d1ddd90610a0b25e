/*
 * Picks a random place and heading for the player from the transforms that OnCreate gathers.
 */
#include "framework/core/entity/PlayerSpawnPoints.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace hg {
namespace {

constexpr float HeightAboveGround = 0.1f;

}  // namespace

void PlayerSpawnPoints::Describe(Type<PlayerSpawnPoints>& type) {
    type.Field("m_MaxVerticalRaycast", &PlayerSpawnPoints::m_MaxVerticalRaycast);
    type.Field("m_GroundLayerMask", &PlayerSpawnPoints::m_GroundLayerMask);
}

Vector3 PlayerSpawnPoints::GetRandomSpawnPoint() const {
    if (m_Spawnpoints.empty())
        return {};
    const Vector3 point = m_Spawnpoints.at(Random::Range(0, static_cast<int>(m_Spawnpoints.size())))->Position();
    // The ray follows this object's own down, so tilting the object tilts the search. Ground hit
    // at a height of 3 gives 3.1; with no hit within m_MaxVerticalRaycast the point is returned
    // unchanged.
    const auto ground = Physics::CastRay({point, -GetTransform().Up()}, m_MaxVerticalRaycast, m_GroundLayerMask);
    return ground ? ground->Point + Axis::Up * HeightAboveGround : point;
}

Quaternion PlayerSpawnPoints::GetRandomRotation() const {
    // Turns in whole degrees about the up axis only, so the player stays upright.
    return AngleAxis(static_cast<float>(Random::Range(0, 360)), Axis::Up);
}

void PlayerSpawnPoints::OnCreate() {
    m_Spawnpoints = Object().GetAllInChildren<Transform>();
}

}  // namespace hg

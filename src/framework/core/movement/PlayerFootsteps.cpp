/*
 * Turns the player's step and landing events into surface effects. PlayFootstep and On_FallImpact
 * decide whether an event is strong enough and which effect suits it; SpawnOnGround then looks for
 * ground below and spawns the effect there. When the ray finds nothing, nothing is spawned.
 */
#include "framework/core/movement/PlayerFootsteps.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "framework/core/surfaces/SurfaceManager.h"

namespace hg {
namespace {

// Compared with a squared length, so the limit is a speed of about 0.32.
constexpr float SilentSpeedSquared = 0.1f;
constexpr float RayStartHeight = 0.1f;

}  // namespace

void PlayerFootsteps::Describe(Type<PlayerFootsteps>& type) {
    type.Field("m_GroundMask", &PlayerFootsteps::m_GroundMask);
    type.Field("m_RaycastDistance", &PlayerFootsteps::m_RaycastDistance);
    type.Field("m_FallImpactThreeshold", &PlayerFootsteps::m_FallImpactThreeshold);
    type.Field("m_WalkVolume", &PlayerFootsteps::m_WalkVolume);
    type.Field("m_CrouchVolume", &PlayerFootsteps::m_CrouchVolume);
    type.Field("m_RunVolume", &PlayerFootsteps::m_RunVolume);
}

void PlayerFootsteps::OnStart() {
    GetPlayer()->MoveCycleEnded.AddListener({this, &PlayerFootsteps::PlayFootstep});
    GetPlayer()->FallImpact.AddListener({this, &PlayerFootsteps::On_FallImpact});
}

void PlayerFootsteps::PlayFootstep() {
    const Player& player = *GetPlayer();
    if (LengthSquared(player.Velocity.Get()) > SilentSpeedSquared)
        SpawnOnGround(player.Run.Active() ? SurfaceEffects::HardFootstep : SurfaceEffects::SoftFootstep, StepVolume());
}

void PlayerFootsteps::On_FallImpact(float speed) {
    // The sign is dropped, so the speed may be given as upward or downward.
    if (std::abs(speed) >= m_FallImpactThreeshold)
        SpawnOnGround(SurfaceEffects::FallImpact, 1.0f);
}

float PlayerFootsteps::StepVolume() const {
    // Crouching is tested first and so wins over running.
    if (GetPlayer()->Crouch.Active())
        return m_CrouchVolume;
    return GetPlayer()->Run.Active() ? m_RunVolume : m_WalkVolume;
}

void PlayerFootsteps::SpawnOnGround(SurfaceEffects effect, float volume) const {
    // The lifted start keeps the ray from beginning in the ground. It also uses up reach: 0.2 from
    // here ends 0.1 below the position.
    const Ray down{GetTransform().Position() + Axis::Up * RayStartHeight, Axis::Down};
    if (const auto ground = Physics::CastRay(down, m_RaycastDistance, m_GroundMask, Triggers::Ignore))
        SurfaceManager::SpawnEffect(*ground, effect, volume);
}

}  // namespace hg

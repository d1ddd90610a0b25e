/*
 * Turns the player's steps, jumps, falls and hits, along with recoil and shakes, into forces on
 * springs that move this transform. OnCreate builds the springs and subscribes to the events,
 * whose handlers add forces, start shakes or keep track of the steps. Each physics step advances
 * the springs, works out the head-bob and lets the shakes push; each frame steps the springs once
 * more. The head-bob blends two layers, the current bob fading in and a snapshot of the earlier
 * one fading out, and direct kicks hold the first at zero for a while.
 */
#include "framework/core/camera/FirstPersonCamera.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/camera/ShakeManager.h"
#include "framework/core/entity/Player.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr Spring::Data InitialRecoilSpring{Vector3(0.02f), Vector3(0.3f)};

constexpr float HeadbobMuteSeconds = 1.0f;
constexpr float RunBobSpeedSquared = 0.2f;
constexpr float LeastMoveInputSquared = 1e-10f;
constexpr float FadeOutOffsetDecay = 0.02f;

constexpr float HarmlessDamage = 8.0f;
constexpr float FullKickDamage = 80.0f;

}  // namespace

void FirstPersonCamera::SpringsModule::Describe(Type<SpringsModule>& type) {
    type.Field("SpringLerpSpeed", &SpringsModule::SpringLerpSpeed);
    type.Field("ForceSprings", &SpringsModule::ForceSprings);
    type.Field("HeadbobSprings", &SpringsModule::HeadbobSprings);
}

void FirstPersonCamera::HeadbobsModule::Describe(Type<HeadbobsModule>& type) {
    type.Field("WalkHeadbob", &HeadbobsModule::WalkHeadbob);
    type.Field("CrouchHeadbob", &HeadbobsModule::CrouchHeadbob);
    type.Field("RunHeadbob", &HeadbobsModule::RunHeadbob);
}

void FirstPersonCamera::ShakesModule::Describe(Type<ShakesModule>& type) {
    type.Field("ShakeSpringSettings", &ShakesModule::ShakeSpringSettings);
    type.Field("ExplosionShake", &ShakesModule::ExplosionShake);
    type.Field("DeathShake", &ShakesModule::DeathShake);
}

void FirstPersonCamera::FallImpactModule::Describe(Type<FallImpactModule>& type) {
    type.Field("FallImpactRange", &FallImpactModule::FallImpactRange);
    type.Field("PosForce", &FallImpactModule::PosForce);
    type.Field("RotForce", &FallImpactModule::RotForce);
}

void FirstPersonCamera::JumpForceModule::Describe(Type<JumpForceModule>& type) {
    type.Field("PosForce", &JumpForceModule::PosForce);
    type.Field("RotForce", &JumpForceModule::RotForce);
}

void FirstPersonCamera::GettingHitForceModule::Describe(Type<GettingHitForceModule>& type) {
    type.Field("PosForce", &GettingHitForceModule::PosForce);
    type.Field("RotForce", &GettingHitForceModule::RotForce);
}

void FirstPersonCamera::Describe(Type<FirstPersonCamera>& type) {
    type.Field("m_Camera", &FirstPersonCamera::m_Camera);
    type.Field("m_Player", &FirstPersonCamera::m_Player);
    type.Field("m_Springs", &FirstPersonCamera::m_Springs);
    type.Field("m_Headbobs", &FirstPersonCamera::m_Headbobs);
    type.Field("m_CamShakes", &FirstPersonCamera::m_CamShakes);
    type.Field("m_FallImpact", &FirstPersonCamera::m_FallImpact);
    type.Field("m_JumpForce", &FirstPersonCamera::m_JumpForce);
    type.Field("m_GettingHitForce", &FirstPersonCamera::m_GettingHitForce);
}

void FirstPersonCamera::SetAimHeadBob(const std::optional<CameraHeadBob>& headBob) {
    // m_CurrentHeadbob may point into m_AimHeadBob, whose value is about to be replaced or
    // emptied. The sway on show is saved into the fade-out layer first, and the pointer is cleared
    // so that the next step does not start a second fade.
    if (m_AimHeadBob && m_CurrentHeadbob == &*m_AimHeadBob) {
        FadeOutShowingHeadbob();
        m_CurrentHeadbob = nullptr;
    }
    m_AimHeadBob = headBob;
}

void FirstPersonCamera::AddPositionForce(Vector3 positionForce, int distribution) {
    m_PositionSpring_Force.AddForce(positionForce, distribution);
    MuteHeadbob();
}

void FirstPersonCamera::AddRotationForce(Vector3 rotationForce, int distribution) {
    m_RotationSpring_Force.AddForce(rotationForce, distribution);
    MuteHeadbob();
}

void FirstPersonCamera::AdjustRecoilSettings(const Spring::Data& rotSpringData, const Spring::Data& posSpringData) {
    m_RotationRecoilSpring.Adjust(rotSpringData);
    m_PositionRecoilSpring.Adjust(posSpringData);
}

void FirstPersonCamera::ApplyRecoil(const RecoilForce& force, float forceMultiplier) {
    force.PlayRecoilForce(forceMultiplier, &m_RotationRecoilSpring, &m_PositionRecoilSpring);
}

void FirstPersonCamera::DoShake(const CameraShakeSettings& shake, float scale) {
    // Reusing a finished shake keeps the list no longer than the largest number that ran at once.
    // A reference from emplace_back holds only until the list grows again, so it is used straight
    // away.
    const auto spent = std::ranges::find_if(m_Shakes, &CameraShake::IsDone);
    CameraShake& started = spent != m_Shakes.end() ? *spent : m_Shakes.emplace_back();
    started.Start(shake, scale);
}

void FirstPersonCamera::AddExplosionShake(float scale) {
    DoShake(m_CamShakes.ExplosionShake, scale);
}

void FirstPersonCamera::OnValidate() {
    if (!m_Camera)
        m_Camera = Object().Get<Camera>();
    if (!m_Player)
        m_Player = Object().GetInParents<Player>();
}

void FirstPersonCamera::OnCreate() {
    CreateSprings();
    m_Player->FallImpact.AddListener({this, &FirstPersonCamera::OnFallImpact});
    m_Player->Jump.AddStartListener({this, &FirstPersonCamera::OnJump});
    m_Player->Aim.AddStartListener({this, [this] { m_CurrentBobParam = 0.0f; }});
    m_Player->MoveCycleEnded.AddListener({this, [this] { m_LastFootDown = 1 - m_LastFootDown; }});
    m_Player->MoveCycle.AddChangeListener({this, &FirstPersonCamera::OnMoveCycleChanged});
    m_Player->ChangeHealth.AddListener({this, &FirstPersonCamera::OnHealthChanged});
    m_Player->Death.AddListener({this, [this] { DoShake(m_CamShakes.DeathShake); }});
    ShakeManager::ShakeEvent().AddListener({this, &FirstPersonCamera::OnShakeEvent});
}

void FirstPersonCamera::OnPhysicsStep() {
    for (Spring* spring : Springs())
        spring->FixedStep();
    UpdateHeadbob(Time::FixedDelta);
    for (const CameraShake& shake : m_Shakes)
        shake.Update(m_PositionShakeSpring, m_RotationShakeSpring);
}

void FirstPersonCamera::OnFrame() {
    for (Spring* spring : Springs())
        spring->FrameStep();
}

void FirstPersonCamera::OnDestroy() {
    // The shake event is reached through a static call rather than through the player, so it can
    // outlast this camera and must not keep a listener that points to it.
    ShakeManager::ShakeEvent().RemoveListener({this, &FirstPersonCamera::OnShakeEvent});
}

void FirstPersonCamera::CreateSprings() {
    const auto create = [this](Spring::Type type, const Spring::Data& data) {
        Spring spring(type, GetTransform());
        spring.Adjust(data);
        spring.LerpSpeed = m_Springs.SpringLerpSpeed;
        return spring;
    };
    using enum Spring::Type;
    m_PositionSpring_Force = create(OverrideLocalPosition, m_Springs.ForceSprings.Position);
    m_RotationSpring_Force = create(OverrideLocalRotation, m_Springs.ForceSprings.Rotation);
    m_PositionSpring_Headbob = create(AddToLocalPosition, m_Springs.HeadbobSprings.Position);
    m_RotationSpring_Headbob = create(AddToLocalRotation, m_Springs.HeadbobSprings.Rotation);
    m_PositionShakeSpring = create(AddToLocalPosition, m_CamShakes.ShakeSpringSettings);
    m_RotationShakeSpring = create(AddToLocalRotation, m_CamShakes.ShakeSpringSettings);
    m_PositionRecoilSpring = create(AddToLocalPosition, InitialRecoilSpring);
    m_RotationRecoilSpring = create(AddToLocalRotation, InitialRecoilSpring);
}

std::array<Spring*, 8> FirstPersonCamera::Springs() {
    return {&m_PositionSpring_Force, &m_RotationSpring_Force, &m_PositionSpring_Headbob, &m_RotationSpring_Headbob,
            &m_PositionShakeSpring,  &m_RotationShakeSpring,  &m_PositionRecoilSpring,   &m_RotationRecoilSpring};
}

// The order matters. The fades choose the bob and may snapshot the offsets of the step before, so
// they must run before UpdateHeadbobOffsets overwrites those, and the phase must be known before
// the new offsets are worked out.
void FirstPersonCamera::UpdateHeadbob(float deltaTime) {
    UpdateHeadbobFades(deltaTime);
    // Without an aim bob the phase follows the steps: a cycle of 0.5 gives half pi with foot 0 and
    // one and a half pi with foot 1, so two cycles make a whole turn. Otherwise it runs on time,
    // from the zero set when the aim began.
    if (m_Player->Aim.Active() && m_AimHeadBob)
        m_CurrentBobParam += m_AimHeadBob->HeadBobSpeed * deltaTime;
    else
        m_CurrentBobParam = (m_Player->MoveCycle.Get() + static_cast<float>(m_LastFootDown)) * Pi;
    UpdateHeadbobOffsets(deltaTime);
    m_PositionSpring_Headbob.AddForce(HeadbobPositionForce());
    m_RotationSpring_Headbob.AddForce(HeadbobRotationForce());
}

// The first match wins: a fast enough run beats aiming, and aiming beats crouching and walking. An
// aim without a bob returns null instead of falling through to the walk's.
const CameraHeadBob* FirstPersonCamera::ChooseHeadbob() const {
    if (m_Player->Run.Active() && LengthSquared(m_Player->Velocity.Get()) > RunBobSpeedSquared)
        return &m_Headbobs.RunHeadbob;
    if (m_Player->Aim.Active())
        return m_AimHeadBob ? &*m_AimHeadBob : nullptr;
    if (m_Player->Crouch.Active())
        return &m_Headbobs.CrouchHeadbob;
    return m_Player->Walk.Active() ? &m_Headbobs.WalkHeadbob : nullptr;
}

// Both multipliers move by deltaTime, so a full fade takes one second. A change from one bob to
// another, or to none, resets them through FadeOutShowingHeadbob.
void FirstPersonCamera::UpdateHeadbobFades(float deltaTime) {
    const CameraHeadBob* previous = std::exchange(m_CurrentHeadbob, ChooseHeadbob());
    if (!m_CurrentHeadbob)
        m_FadeInBobMult = Clamp01(m_FadeInBobMult - deltaTime);
    if (previous && previous != m_CurrentHeadbob)
        FadeOutShowingHeadbob();

    const bool wantsToMove = LengthSquared(m_Player->MoveInput.Get()) >= LeastMoveInputSquared;
    if (m_CurrentHeadbob && (wantsToMove || m_Player->Aim.Active()))
        m_FadeInBobMult = Clamp01(m_FadeInBobMult + deltaTime);
    // Comes after the fade-in so that it wins: a muted bob stays at zero until the start time and
    // then needs another second to reach full strength.
    if (Time::Now() < m_FadeInStartTime)
        m_FadeInBobMult = 0.0f;
    m_FadeOutBobMult = Clamp01(m_FadeOutBobMult - deltaTime);
}

void FirstPersonCamera::UpdateHeadbobOffsets(float deltaTime) {
    // This hardly shrinks the snapshot: a step of 0.02 seconds takes off 0.04 percent. What fades
    // it out is m_FadeOutBobMult.
    m_FadeOutBob_Pos = Lerp(m_FadeOutBob_Pos, Vector3(), deltaTime * FadeOutOffsetDecay);
    m_FadeOutBob_Rot = Lerp(m_FadeOutBob_Rot, Vector3(), deltaTime * FadeOutOffsetDecay);
    if (m_CurrentHeadbob) {
        m_FadeInBob_Pos = m_CurrentHeadbob->PositionForce(m_CurrentBobParam);
        m_FadeInBob_Rot = m_CurrentHeadbob->RotationForce(m_CurrentBobParam);
    } else {
        m_FadeInBob_Pos = Lerp(m_FadeInBob_Pos, Vector3(), deltaTime);
        m_FadeInBob_Rot = Lerp(m_FadeInBob_Rot, Vector3(), deltaTime);
    }
}

// Both sums must be taken before the multipliers change. With fade-in at 0.6 and fade-out at 0.4,
// the snapshot holds those shares of the two layers, and with the multipliers then at 0 and 1 it
// yields the same force, so the sway does not jump.
void FirstPersonCamera::FadeOutShowingHeadbob() {
    m_FadeOutBob_Pos = HeadbobPositionForce();
    m_FadeOutBob_Rot = HeadbobRotationForce();
    m_FadeOutBobMult = 1.0f;
    m_FadeInBobMult = 0.0f;
}

void FirstPersonCamera::MuteHeadbob() {
    m_FadeInBobMult = 0.0f;
    m_FadeInStartTime = Time::Now() + HeadbobMuteSeconds;
}

Vector3 FirstPersonCamera::HeadbobPositionForce() const {
    return m_FadeInBob_Pos * m_FadeInBobMult + m_FadeOutBob_Pos * m_FadeOutBobMult;
}

Vector3 FirstPersonCamera::HeadbobRotationForce() const {
    return m_FadeInBob_Rot * m_FadeInBobMult + m_FadeOutBob_Rot * m_FadeOutBobMult;
}

// A cycle back at zero restarts with foot 0. One leaving zero snapshots the bob, so that the new
// steps fade in from nothing.
void FirstPersonCamera::OnMoveCycleChanged(float cycle) {
    if (cycle == 0.0f)
        m_LastFootDown = 0;
    else if (m_Player->MoveCycle.GetPreviousValue() == 0.0f)
        FadeOutShowingHeadbob();
}

void FirstPersonCamera::OnJump() {
    AddPositionForce(m_JumpForce.PosForce.Force, m_JumpForce.PosForce.Distribution);
    AddRotationForce(m_JumpForce.RotForce.Force, m_JumpForce.RotForce.Distribution);
}

void FirstPersonCamera::OnFallImpact(float speed) {
    // The names bind by position in FallImpactModule. PosForce and RotForce share a type, so
    // reordering them there would swap the two kicks without an error.
    const auto& [range, position, rotation] = m_FallImpact;
    if (std::abs(speed) <= range.x)
        return;
    // The share is taken from zero, not from range.x: with a range of 5 to 20, a speed of 10 gives
    // 0.5, and 25 gives 1.
    const float strength = std::abs(speed) < range.y ? std::abs(speed) / range.y : 1.0f;
    AddPositionForce(GetTransform().DirectionToLocal(position.Force) * strength, position.Distribution);
    AddRotationForce(rotation.Force * strength, rotation.Distribution);
}

void FirstPersonCamera::OnHealthChanged(const HealthEventData& data) {
    // Damage has a negative Delta, so healing and losses of up to 8 end here.
    if (data.Delta >= -HarmlessDamage)
        return;
    // A zero direction cannot be normalized, so a random one takes its place.
    const Vector3 direction = data.HitDirection == Vector3() ? Random::OnUnitSphere() : Normalized(data.HitDirection);
    // Has no upper limit: a loss of 40 gives 0.5 and one of 160 gives 2. It scales only the
    // position kick; the rotation kick has one size and a random direction.
    const float strength = std::abs(data.Delta / FullKickDamage);
    AddPositionForce(GetTransform().DirectionToLocal(direction * strength) * m_GettingHitForce.PosForce);
    AddRotationForce(Random::OnUnitSphere() * m_GettingHitForce.RotForce);
}

void FirstPersonCamera::OnShakeEvent(const ShakeEventData& shake) {
    if (const float strength = shake.StrengthAt(GetTransform().Position()); strength > 0.0f)
        AddExplosionShake(strength * shake.Scale);
}

}  // namespace hg

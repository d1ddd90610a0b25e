/*
 * Moves the held item with two springs, one for position and one for rotation, that act on a pivot
 * in the arms rig. On each physics step it picks a motion state from what the player is doing,
 * gathers offsets, bob and noise into m_StatePosition and m_StateRotation, adds sway directly, and
 * then steps the springs. Steps, jumps, landings and state changes add their own kicks between
 * those steps. When an item is wielded, OnItemChanged rebuilds the rig around that item's pivot.
 * m_CurrentState points into the item's EquipmentPhysics, so it must be cleared whenever the item
 * changes.
 */
#include "framework/equipment/arms/EquipmentPhysicsHandler.h"

#include "engine/base/Log.h"
#include "engine/base/Noise.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/core/motion/VectorMath.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/item/EquipmentPhysics.h"

namespace hg {
namespace {

/// Below this squared speed the player counts as standing, whatever the activities say.
constexpr float MovingSpeedSquared = 0.2f;

// Data keeps its numbers near 1; these bring them to metres and degrees for one physics step.
constexpr float OffsetPositionScale = 0.0001f;
constexpr float OffsetRotationScale = 0.02f;
constexpr float BobPositionScale = 0.00001f;
constexpr float BobRotationScale = 0.001f;
constexpr float NoisePositionDivisor = 1000.0f;
constexpr float NoiseRotationDivisor = 10.0f;
constexpr float StepPositionScale = 0.0001f;
constexpr float StepRotationScale = 0.01f;
constexpr float JumpRotationScale = 0.01f;
constexpr float LandingPositionScale = 0.0001f;

// The sway scales below are multiplied by the length of a physics step in AddSway, unlike the
// scales above.
constexpr float LookPositionSwayScale = 0.125f;
constexpr float LookRotationSwayScale = 1.25f;
constexpr float FallSwayScale = 0.2f;
constexpr float GroundedFallSwayScale = 15.0f;
constexpr float StrafeSpeedDivisor = 60.0f;
constexpr float StrafePositionSwayScale = 0.08f;
constexpr float StrafeRotationSwayScale = 8.0f;

/// A slower climb or fall than this is taken for the unevenness of the ground, and sways nothing.
constexpr float LeastFallSwaySpeed = 1.5f;

const Quaternion NoRotation = FromEuler(0.0f, 0.0f, 0.0f);

// Exact comparison: only an amplitude of precisely zero on all three axes counts.
bool IsZero(Vector3 vector) {
    return vector == Vector3(0.0f);
}

}  // namespace

void EquipmentPhysicsHandler::GeneralSettings::Describe(Type<GeneralSettings>& type) {
    type.Field("SpringLerpSpeed", &GeneralSettings::SpringLerpSpeed);
    type.Field("PositionBobOffset", &GeneralSettings::PositionBobOffset);
    type.Field("RotationBobOffset", &GeneralSettings::RotationBobOffset);
    type.Field("SpringForceMultiplier", &GeneralSettings::SpringForceMultiplier);
}

void EquipmentPhysicsHandler::Describe(Type<EquipmentPhysicsHandler>& type) {
    type.Field("m_GeneralSettings", &EquipmentPhysicsHandler::m_GeneralSettings);
    type.Field("m_VisualizationSpeed", &EquipmentPhysicsHandler::m_VisualizationSpeed);
    type.State("m_LookInput", &EquipmentPhysicsHandler::m_LookInput);
    type.State("m_LastFootDown", &EquipmentPhysicsHandler::m_LastFootDown);
    type.State("m_CurrentBobParam", &EquipmentPhysicsHandler::m_CurrentBobParam);
    type.State("m_FirstStepTriggered", &EquipmentPhysicsHandler::m_FirstStepTriggered);
}

void EquipmentPhysicsHandler::OnCreate() {
    Player& player = *GetPlayer();
    player.FallImpact.AddListener({this, &EquipmentPhysicsHandler::OnFallImpact});
    player.MoveCycleEnded.AddListener({this, &EquipmentPhysicsHandler::OnStep});
    // Attached before the pivot is looked up, so ResetMotion has to cope with a missing one.
    player.Death.AddListener({this, &EquipmentPhysicsHandler::ResetMotion});
    player.Jump.AddStartListener({this, &EquipmentPhysicsHandler::OnJump});

    m_Pivot = Extensions::FindDeepChild(GetTransform(), "Pivot");
    if (!m_Pivot) {
        Log::Error("You have no pivot under this object. A pivot is an empty game object with the name 'Pivot'");
        SetEnabled(false);
        return;
    }
    m_Model = Extensions::FindDeepChild(GetTransform(), "Model");
    if (!m_Model) {
        Log::Error("You have no model under this object. The equipment model should have the name 'Model'");
        SetEnabled(false);
        return;
    }

    // RebuildRig puts the model back here for every item, so this has to be read before the rig is
    // first rearranged.
    m_ModelOriginalPos = m_Model->LocalPosition();
    m_Pivot->SetLocalRotation(NoRotation);

    // The chain becomes handler, Root, Pivot, Model. The springs overwrite the pivot's local pose,
    // so an item's fixed base offset needs the separate root above it. The root takes the pivot's
    // pose before the pivot moves under it.
    m_Root = Objects::Create("Root", GetTransform()).GetTransform();
    m_Root->SetPositionAndRotation(m_Pivot->Position(), m_Pivot->Rotation());
    m_Pivot->SetParent(m_Root);
    m_Model->SetParent(m_Pivot);

    m_PositionSpring = Spring(Spring::Type::OverrideLocalPosition, m_Pivot, m_Pivot->LocalPosition());
    m_RotationSpring = Spring(Spring::Type::OverrideLocalRotation, m_Pivot, m_Pivot->LocalEulerAngles());
}

void EquipmentPhysicsHandler::OnStart() {
    m_FPHandler = Object().Get<EquipmentHandler>();
    if (!m_FPHandler) {
        Log::Error("{}: there is no equipment handler beside the held-item motion", Location());
        SetEnabled(false);
        return;
    }
    m_FPHandler->OnSelected.AddListener({this, &EquipmentPhysicsHandler::OnItemChanged});
    m_FPHandler->UsingItem.AddStopListener({this, &EquipmentPhysicsHandler::OnUseEnd});
    // An item may have been wielded before this listener was attached, so the current one is taken
    // up by hand.
    OnItemChanged(true);

    m_PositionSpring.LerpSpeed = m_GeneralSettings.SpringLerpSpeed;
    m_RotationSpring.LerpSpeed = m_GeneralSettings.SpringLerpSpeed;
}

// Runs per drawn frame, while forces are added and FixedStep is called in physics time.
void EquipmentPhysicsHandler::OnFrame() {
    m_RotationSpring.FrameStep();
    m_PositionSpring.FrameStep();
}

void EquipmentPhysicsHandler::OnItemChanged(bool selected) {
    if (!selected)
        return;
    const Ref<SceneObject> item = m_FPHandler->CurrentItemObject();
    m_EquipmentPhysics = item ? item->Get<EquipmentPhysics>() : nullptr;

    // The rig stays as the last item left it, but its state went with that item's object.
    if (!m_EquipmentPhysics) {
        m_CurrentState = nullptr;
        return;
    }

    // Comes before anything of the new item is used: it drops the pointer to the old item's state,
    // so the first ChangeState applies no exit force from it.
    ResetMotion();
    RebuildRig();

    // Both rest at the pivot itself, which now sits at the root's origin.
    m_PositionSpring = Spring(Spring::Type::OverrideLocalPosition, m_Pivot);
    m_RotationSpring = Spring(Spring::Type::OverrideLocalRotation, m_Pivot);

    const EquipmentPhysics::BaseSettings& settings = m_EquipmentPhysics->GeneralSettings;
    // The offsets are added to the pose RebuildRig has just recorded, not to the root's last pose,
    // so they do not pile up from item to item. A pivot at x 0.10 with an offset of 0.02 always
    // puts the root at 0.12.
    m_Root->SetLocalPosition(m_OriginalRootPosition + settings.BasePosOffset);
    m_Root->SetLocalEulerAngles(ToEuler(m_OriginalRootRotation) + settings.BaseRotOffset);
}

void EquipmentPhysicsHandler::ResetMotion() {
    m_PositionSpring.Reset();
    m_RotationSpring.Reset();
    m_StatePosition = {};
    m_StateRotation = {};
    if (m_Pivot) {
        m_Pivot->SetLocalPosition({});
        m_Pivot->SetLocalRotation(NoRotation);
    }
    // The next physics step then enters its state afresh, with the enter forces but no exit
    // forces. This also holds after a death, when the item stays the same.
    m_CurrentState = nullptr;
}

/// Moves the pivot to where this item turns, and hangs the model from it again without moving the model.
void EquipmentPhysicsHandler::RebuildRig() {
    const Ref<Transform> self = GetTransform();
    // Both are taken out of the root first. PivotPosition is then measured from the handler, and
    // moving the root drags neither of them along.
    m_Model->SetParent(self);
    m_Pivot->SetParent(self);
    m_Pivot->SetLocalPosition(m_EquipmentPhysics->GeneralSettings.PivotPosition);
    m_Pivot->SetLocalRotation(NoRotation);
    // The root goes to the pivot while the two are still siblings, so the pivot ends at the root's
    // origin without rotation, which is where the springs rest.
    m_Root->SetPositionAndRotation(m_Pivot->Position(), m_Pivot->Rotation());
    m_Model->SetLocalPosition(m_ModelOriginalPos);
    m_Model->SetLocalRotation(NoRotation);

    // Recorded before OnItemChanged adds the item's base offsets, so it is the clean starting
    // pose.
    m_OriginalRootPosition = m_Root->LocalPosition();
    m_OriginalRootRotation = m_Root->LocalRotation();
    m_Pivot->SetParent(m_Root);
    m_Model->SetParent(m_Pivot);
}

/// Firing gave the springs the recoil's settings; the state takes them back.
void EquipmentPhysicsHandler::OnUseEnd() {
    // There is no state when the item has no EquipmentPhysics, or before the first physics step
    // after a reset.
    if (!m_CurrentState)
        return;
    m_PositionSpring.Adjust(m_CurrentState->PositionSpring);
    m_RotationSpring.Adjust(m_CurrentState->RotationSpring);
}

// The order matters: ChangeState sets m_CurrentState, which the offsets, bob and noise then read,
// and ApplyGatheredForces comes last so that the springs step with all of this step's forces. Sway
// and the enter and exit forces go straight to the springs and so escape SpringForceMultiplier.
void EquipmentPhysicsHandler::OnPhysicsStep() {
    if (!m_EquipmentPhysics)
        return;
    UpdateLookInput();
    // The sums start from zero each time; otherwise an offset would grow with every step.
    m_StatePosition = {};
    m_StateRotation = {};

    ChangeState(ChooseState());
    AddOffsets();
    if (m_CurrentState->Bob.Enabled)
        AddBob();
    if (m_EquipmentPhysics->Sway.Enabled)
        AddSway();
    AddNoise();
    ApplyGatheredForces();
}

void EquipmentPhysicsHandler::UpdateLookInput() {
    const EquipmentPhysics::InputModule& input = m_EquipmentPhysics->Input;
    // Scaled first, then limited in length, which keeps the direction. A scaled look of (3, 4) has
    // length 5, and with a limit of 2.5 it becomes (1.5, 2).
    m_LookInput = ClampLength(GetPlayer()->LookInput.Get() * input.LookInputMultiplier, input.MaxLookInput);
}

// The first match wins. Running outranks aiming, but only while the player really moves; aiming
// outranks crouching; a walk without movement counts as idle. The result refers to a member of the
// item's own EquipmentPhysics, because ChangeState tells states apart by address.
const EquipmentMotionState& EquipmentPhysicsHandler::ChooseState() const {
    const Player& player = *GetPlayer();
    const EquipmentPhysics& physics = *m_EquipmentPhysics;
    if (player.Run.Active() && IsMoving())
        return physics.RunState;
    if (player.Aim.Active())
        return physics.AimState;
    if (player.Crouch.Active())
        return physics.CrouchState;
    if (player.Walk.Active() && IsMoving())
        return physics.WalkState;
    return physics.IdleState;
}

void EquipmentPhysicsHandler::ChangeState(const EquipmentMotionState& state) {
    if (&state == m_CurrentState)
        return;

    // Aiming from a crouch keeps the arms low, so they do not bounce up first.
    const bool crouchToAim =
        m_CurrentState == &m_EquipmentPhysics->CrouchState && &state == &m_EquipmentPhysics->AimState;
    // The old state's exit kick is left out on a first entry, and while its entry offset still
    // runs, so that quick changes do not stack kicks. This test reads m_CurrentState and must come
    // before it is replaced.
    if (m_CurrentState && !EntryOffsetRunning() && !crouchToAim) {
        m_RotationSpring.AddForce(m_CurrentState->ExitForce);
        m_PositionSpring.AddForce(m_CurrentState->PosExitForce);
    }

    m_CurrentState = &state;
    m_PositionSpring.Adjust(state.PositionSpring);
    m_RotationSpring.Adjust(state.RotationSpring);
    if (state.HasEntryOffset) {
        // From now until this time AddOffsets uses the entry offset; after it, the normal offset
        // fades in from a share of zero.
        m_ChangeToDefaultOffestTime = Time::Now() + state.EntryOffsetDuration;
        m_LerpedOffset = 0.0f;
    }
    m_RotationSpring.AddForce(state.EnterForce);
    m_PositionSpring.AddForce(state.PosEnterForce);
}

void EquipmentPhysicsHandler::AddOffsets() {
    const EquipmentMotionState& state = *m_CurrentState;
    // Reloading drops the offsets altogether. Switching off Offset switches off the entry offset
    // as well, since both are behind this test.
    if (!state.Offset.Enabled || GetPlayer()->Reload.Active())
        return;
    if (EntryOffsetRunning()) {
        AddOffset(state.EntryOffset.PositionOffset, state.EntryOffset.RotationOffset, 1.0f);
        return;
    }
    // Each step closes the same fraction of the remaining gap. If that fraction is 0.1, the share
    // goes 0.1, 0.19, 0.271 and so on towards 1.
    m_LerpedOffset = Lerp(m_LerpedOffset, 1.0f, Time::FixedDelta * state.LerpToDefaultOffestSpeed);
    AddOffset(state.Offset.PositionOffset, state.Offset.RotationOffset, state.HasEntryOffset ? m_LerpedOffset : 1.0f);
}

void EquipmentPhysicsHandler::AddOffset(Vector3 position, Vector3 rotation, float share) {
    // A position offset of 50 at full share adds 0.005 before SpringForceMultiplier.
    m_StatePosition += position * share * OffsetPositionScale;
    m_StateRotation += rotation * share * OffsetRotationScale;
}

void EquipmentPhysicsHandler::AddBob() {
    // Aiming from a standstill holds the sights still.
    if (m_CurrentState == &m_EquipmentPhysics->AimState && !IsMoving())
        return;

    const Player& player = *GetPlayer();
    // One unit of MoveCycle is half a turn, and the foot adds the other half. At a cycle of 0.5
    // the angle is 0.5 Pi for one foot and 1.5 Pi for the other.
    m_CurrentBobParam = player.MoveCycle.Get() * Pi + (m_LastFootDown == 1 ? Pi : 0.0f);
    const float b = m_CurrentBobParam;
    const float p = m_GeneralSettings.PositionBobOffset;
    const float r = m_GeneralSettings.RotationBobOffset;
    const Vector3 position = m_CurrentState->Bob.PositionAmplitude;
    const Vector3 rotation = m_CurrentState->Bob.RotationAmplitude;

    // Terms in b change sign with the foot, so they swing to opposite sides on alternate steps.
    // Terms in 2b, here the height and below the pitch, come out the same for both feet and so
    // repeat on every step.
    m_StatePosition += Vector3(position.x * -BobPositionScale * std::cos(b + p),
                               position.y * BobPositionScale * std::cos(2.0f * b + p),
                               position.z * BobPositionScale * std::cos(b + p));
    m_StateRotation +=
        Vector3(rotation.x * BobRotationScale * std::cos(2.0f * b + r), rotation.y * BobRotationScale * std::cos(b + r),
                rotation.z * BobRotationScale * std::cos(b + r));
}

void EquipmentPhysicsHandler::AddSway() {
    const Player& player = *GetPlayer();
    const EquipmentPhysics::SwayModule& sway = m_EquipmentPhysics->Sway;
    // Every look and strafe force carries this factor, so AimMultiplier damps or strengthens them
    // together.
    const float k = Time::FixedDelta * (player.Aim.Active() ? sway.AimMultiplier : 1.0f);
    const Vector2 look = m_LookInput;

    m_SwayVelocity = player.Velocity.Get();
    if (std::abs(m_SwayVelocity.y) < LeastFallSwaySpeed)
        m_SwayVelocity.y = 0.0f;
    // The velocity is turned into the handler's own axes, so x is sideways and z is forward
    // whichever way the player faces.
    const Vector3 strafe = Vector3Utils::WorldToLocal(GetTransform(), m_SwayVelocity / StrafeSpeedDivisor);

    m_PositionSpring.AddForce(Vector3(k * look.x * sway.LookPositionSway.x * LookPositionSwayScale,
                                      k * look.y * sway.LookPositionSway.y * -LookPositionSwayScale,
                                      k * look.y * sway.LookPositionSway.z * -LookPositionSwayScale));
    m_RotationSpring.AddForce(Vector3(k * look.y * sway.LookRotationSway.x * LookRotationSwayScale,
                                      k * look.x * sway.LookRotationSway.y * -LookRotationSwayScale,
                                      k * look.x * sway.LookRotationSway.z * -LookRotationSwayScale));

    Vector2 fall = Vector2(sway.FallSway.x, sway.FallSway.y) * m_SwayVelocity.y * FallSwayScale * k;
    // With k at 0.02 the factor is 0.3, so on the ground, as on a slope, the same vertical speed
    // sways the item less than in the air.
    if (player.IsGrounded.Get())
        fall *= GroundedFallSwayScale * k;
    m_RotationSpring.AddForce(Vector3(fall.x, fall.y, std::max(0.0f, sway.FallSway.z)));

    // Sideways sway follows the direction of the strafe, but the height uses the absolute value,
    // so strafing left or right pushes the item the same way vertically.
    m_PositionSpring.AddForce(Vector3(k * strafe.x * sway.StrafePositionSway.x * StrafePositionSwayScale,
                                      -k * std::abs(strafe.x * sway.StrafePositionSway.y * StrafePositionSwayScale),
                                      k * strafe.z * sway.StrafePositionSway.z * -StrafePositionSwayScale));
    // Likewise the pitch ignores the side, while yaw and roll change sign with it.
    m_RotationSpring.AddForce(Vector3(-k * std::abs(strafe.x * sway.StrafeRotationSway.x * StrafeRotationSwayScale),
                                      k * strafe.x * sway.StrafeRotationSway.y * -StrafeRotationSwayScale,
                                      k * strafe.x * sway.StrafeRotationSway.z * StrafeRotationSwayScale));
}

void EquipmentPhysicsHandler::AddNoise() {
    const EquipmentMotionState::NoiseModule& noise = m_CurrentState->Noise;
    if (IsZero(noise.PosNoiseAmplitude) || IsZero(noise.RotNoiseAmplitude))
        return;

    // Drawn anew on each step, it shifts the sample point and roughens the motion; with MaxJitter
    // at 0 the noise runs smoothly with time.
    const float jitter = m_NoiseRandom.Range(0.0f, noise.MaxJitter);
    const float time = Time::Now() * noise.NoiseSpeed;
    // The axes read the noise one unit apart so that they do not move in unison. Taking off 0.5
    // centres values of 0 to 1 on zero, so the item drifts both ways.
    const auto sample = [&](float axis) { return PerlinNoise(jitter + axis, time) - 0.5f; };
    const Vector3 value(sample(0.0f), sample(1.0f), sample(2.0f));
    m_StatePosition += value * noise.PosNoiseAmplitude / NoisePositionDivisor;
    m_StateRotation += value * noise.RotNoiseAmplitude / NoiseRotationDivisor;
}

// Scales only what was gathered in this step. Kicks already given to the springs keep their size
// and take effect in the FixedStep calls below.
void EquipmentPhysicsHandler::ApplyGatheredForces() {
    m_StatePosition *= m_GeneralSettings.SpringForceMultiplier;
    m_StateRotation *= m_GeneralSettings.SpringForceMultiplier;
    m_PositionSpring.AddForce(m_StatePosition);
    m_RotationSpring.AddForce(m_StateRotation);
    m_RotationSpring.FixedStep();
    m_PositionSpring.FixedStep();
}

void EquipmentPhysicsHandler::OnStep() {
    // Every step changes foot, so the bob keeps its beat even when a step is too slow to kick.
    const bool moving = IsMoving();
    // Switches between 0 and 1. It stands before the return, so the foot stays right even with an
    // item that has no motion data.
    m_LastFootDown = 1 - m_LastFootDown;
    if (!m_EquipmentPhysics || !moving)
        return;

    const Player& player = *GetPlayer();
    const EquipmentPhysics& physics = *m_EquipmentPhysics;
    // Running is looked at before crouching, and crouching before walking. It stays null when none
    // is active, and then there is no kick.
    const EquipmentPhysics::StepForceModule* step = nullptr;
    if (player.Run.Active())
        step = &physics.RunStepForce;
    else if (player.Crouch.Active())
        step = &physics.CrouchStepForce;
    else if (player.Walk.Active())
        step = &physics.WalkStepForce;
    // Aiming cancels the kick of every gait, so steps do not throw off the sights.
    if (!step || !step->Enabled || player.Aim.Active())
        return;

    m_PositionSpring.AddForce(step->PositionForce.Force * StepPositionScale, step->PositionForce.Distribution);
    m_RotationSpring.AddForce(step->RotationForce.Force * StepRotationScale, step->RotationForce.Distribution);
}

void EquipmentPhysicsHandler::OnJump() {
    if (!m_EquipmentPhysics)
        return;
    // The jump force is kept with the sway settings but is applied even if Sway.Enabled is false.
    // It turns the item and does not shift it.
    const SpringForce& force = m_EquipmentPhysics->Sway.JumpForce;
    m_RotationSpring.AddForce(force.Force * JumpRotationScale, force.Distribution);
}

void EquipmentPhysicsHandler::OnFallImpact(float speed) {
    if (!m_EquipmentPhysics)
        return;
    if (GetPlayer()->Aim.Active())
        speed *= 0.5f;
    const EquipmentPhysics::FallImpactModule& impact = m_EquipmentPhysics->FallImpact;
    // The force is given in world directions and turned into the pivot's, so it pushes the same
    // way however the pivot is rotated.
    const Vector3 position = Vector3Utils::WorldToLocal(*m_Pivot, impact.PositionForce.Force);
    // A force of 100 at a speed of 8 gives 0.08. The rotation force takes the speed alone, without
    // a further scale.
    m_PositionSpring.AddForce(position * speed * LandingPositionScale, impact.PositionForce.Distribution);
    m_RotationSpring.AddForce(impact.RotationForce.Force * speed, impact.RotationForce.Distribution);
}

bool EquipmentPhysicsHandler::IsMoving() const {
    // The limit is on the squared speed, so it is about 0.45. Vertical speed counts too, so a
    // falling player is moving.
    return LengthSquared(GetPlayer()->Velocity.Get()) > MovingSpeedSquared;
}

bool EquipmentPhysicsHandler::EntryOffsetRunning() const {
    // False without a state, which lets ChangeState and AddOffsets ask at any time. The end time
    // is only meaningful for a state with an entry offset, hence the middle test.
    return m_CurrentState && m_CurrentState->HasEntryOffset && Time::Now() < m_ChangeToDefaultOffestTime;
}

}  // namespace hg

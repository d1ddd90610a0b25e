/*
 * Drives the character controller from the player's input and decides when running, jumping and
 * crouching may start. Each frame moves the body with the velocity left by the frame before, then
 * uses the new collision flags to handle landing and to work out the next velocity, on the ground
 * or in the air. That velocity is local to the player and shared by jumping, sliding and landing.
 * Grounding and speed are published at the end. The tryers registered in OnStart answer requests
 * by returning false to refuse.
 */
#include "framework/core/movement/PlayerMovement.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace hg {
namespace {

// The ray starts one unit above the position, so it finds ground down to 2 below it.
constexpr float GroundSnapReach = 3.0f;
constexpr float GroundSnapGap = 0.08f;
// Needed only to start. A run under way lasts until stamina is 0, so it does not flicker on and
// off near this limit.
constexpr float StaminaToStartRunning = 15.0f;
// A squared speed, so the limit is about 0.22.
constexpr float WalkSpeedSquared = 0.05f;
constexpr float SpeedLeftAfterJump = 1.0f;
constexpr float SlideDamping = 10.0f;
constexpr float StepLengthChangePerSecond = 0.6f;

}  // namespace

void PlayerMovement::Describe(Type<PlayerMovement>& type) {
    type.Field("m_Controller", &PlayerMovement::m_Controller);
    type.Field("m_ObstacleCheckMask", &PlayerMovement::m_ObstacleCheckMask);
    type.Field("m_Acceleration", &PlayerMovement::m_Acceleration);
    type.Field("m_Damping", &PlayerMovement::m_Damping);
    type.Field("m_AirborneControl", &PlayerMovement::m_AirborneControl);
    type.Field("m_StepLength", &PlayerMovement::m_StepLength);
    type.Field("m_ForwardSpeed", &PlayerMovement::m_ForwardSpeed);
    type.Field("m_BackSpeed", &PlayerMovement::m_BackSpeed);
    type.Field("m_SideSpeed", &PlayerMovement::m_SideSpeed);
    type.Field("m_SlopeSpeedMult", &PlayerMovement::m_SlopeSpeedMult);
    type.Field("m_AntiBumpFactor", &PlayerMovement::m_AntiBumpFactor);
    type.Field("m_EnableRunning", &PlayerMovement::m_EnableRunning);
    type.Field("m_RunSpeed", &PlayerMovement::m_RunSpeed);
    type.Field("m_RunStepLength", &PlayerMovement::m_RunStepLength);
    type.Field("m_EnableJumping", &PlayerMovement::m_EnableJumping);
    type.Field("m_JumpHeight", &PlayerMovement::m_JumpHeight);
    type.Field("m_JumpTimer", &PlayerMovement::m_JumpTimer);
    type.Field("m_EnableCrouching", &PlayerMovement::m_EnableCrouching);
    type.Field("m_CrouchSpeedMult", &PlayerMovement::m_CrouchSpeedMult);
    type.Field("m_CrouchStepLength", &PlayerMovement::m_CrouchStepLength);
    type.Field("m_CrouchHeight", &PlayerMovement::m_CrouchHeight);
    type.Field("m_CrouchDuration", &PlayerMovement::m_CrouchDuration);
    type.Field("m_EnableSliding", &PlayerMovement::m_EnableSliding);
    type.Field("m_SlideTreeshold", &PlayerMovement::m_SlideTreeshold);
    type.Field("m_SlideSpeed", &PlayerMovement::m_SlideSpeed);
    type.Field("m_Gravity", &PlayerMovement::m_Gravity);
    type.Field("m_UncrouchedHeight", &PlayerMovement::m_UncrouchedHeight);
    type.State("SurfaceNormal", &PlayerMovement::SurfaceNormal);
}

void PlayerMovement::SetHeight(float height) {
    m_Controller->SetHeight(height);
    // Half the height keeps the bottom of the body at the feet, so a change of height moves only
    // the head.
    m_Controller->SetCenter(Axis::Up * (height / 2.0f));
}

// Gives the first obstacle, or nothing when the way is clear. The upward check starts from the
// controller's present height, so callers that ask about standing up must have the crouched height
// set.
std::optional<Hit> PlayerMovement::DoCollisionCheck(bool checkAbove, float maxDistance) const {
    const Vector3 feet = GetTransform().Position();
    const float radius = m_Controller->Radius();
    if (!checkAbove)
        return Physics::CastSphere({feet, Axis::Down}, radius, maxDistance, m_ObstacleCheckMask, Triggers::Ignore);

    // A cast misses what it starts in, so it sets out from inside the body, or it would miss the lowest ceilings.
    const Vector3 head = feet + Axis::Up * (m_Controller->Height() - radius);
    return Physics::CastSphere({head, Axis::Up}, radius, radius + maxDistance, m_ObstacleCheckMask, Triggers::Ignore);
}

void PlayerMovement::OnValidate() {
    if (!m_Controller)
        m_Controller = Object().Get<CharacterController>();
}

void PlayerMovement::OnCreate() {
    // Read before any crouch changes the controller; standing up returns to this height.
    DefaultHeight = m_Controller->Height();
    SnapToGround();
}

void PlayerMovement::OnStart() {
    Player& player = *GetPlayer();
    player.IsGrounded.AddChangeListener({this, &PlayerMovement::OnGroundingChanged});
    player.Run.AddStartTryer({this, &PlayerMovement::TryRun});
    player.Jump.AddStartTryer({this, &PlayerMovement::TryJump});
    player.Crouch.AddStartTryer({this, &PlayerMovement::TryCrouch});
    player.Crouch.AddStopTryer({this, &PlayerMovement::TryUncrouch});
    // Without this the body would keep sliding with its last velocity.
    player.Death.AddListener({this, [this] { m_DesiredVelocityLocal = {}; }});
}

void PlayerMovement::OnFrame() {
    Player& player = *GetPlayer();
    const float deltaTime = Time::Delta();
    // Must come first: it refreshes the flags that the rest of the frame relies on.
    m_CollisionFlags = m_Controller->Move(MotionFor(deltaTime));
    // Landing has to end the jump before the branches below, since a grounded body with an active
    // jump is updated by neither. That gap keeps the take-off speed from being damped before the
    // body leaves the ground.
    if (HasFlag(m_CollisionFlags, CollisionFlags::Below) && !m_PreviouslyGrounded)
        Land();

    if (!IsGrounded())
        UpdateAirborne(TargetVelocity(), deltaTime);
    else if (!player.Jump.Active())
        UpdateGrounded(TargetVelocity(), deltaTime);

    // A change here calls OnGroundingChanged. TryRun and TryCrouch read this published value,
    // whereas TryJump asks the controller state directly.
    player.IsGrounded.Set(IsGrounded());
    player.Velocity.Set(Velocity());
    // Stored last, because Land and UpdateAirborne depend on the state of the frame before.
    m_PreviouslyGrounded = IsGrounded();
}

void PlayerMovement::SnapToGround() {
    Transform& transform = GetTransform();
    const Ray down{transform.Position() + transform.Up(), -transform.Up()};
    if (const auto ground = Physics::CastRay(down, GroundSnapReach, LayerMask::Everything(), Triggers::Ignore))
        transform.SetPosition(ground->Point + Axis::Up * GroundSnapGap);
}

Vector3 PlayerMovement::MotionFor(float deltaTime) const {
    Vector3 motion = GetTransform().DirectionToWorld(m_DesiredVelocityLocal) * deltaTime;
    // A fixed distance per move, not scaled by time, presses the body down so that it keeps
    // contact on slopes and small bumps. During a jump it would cancel the take-off.
    if (IsGrounded() && !GetPlayer()->Jump.Active())
        motion.y = -m_AntiBumpFactor;
    return motion;
}

void PlayerMovement::Land() {
    Player& player = *GetPlayer();
    // Read before ForceStop, which ends the jump. The impact is likewise sent before the velocity
    // is cut.
    const bool hasJumped = player.Jump.Active();
    player.Jump.ForceStop();
    player.FallImpact.Send(std::abs(m_DesiredVelocityLocal.y));
    m_LastLandTime = Time::Now();
    // Only a jump loses its speed on landing; stepping off a ledge keeps it.
    if (hasJumped)
        m_DesiredVelocityLocal = ClampLength(m_DesiredVelocityLocal, SpeedLeftAfterJump);
}

Vector3 PlayerMovement::TargetVelocity() const {
    const Player& player = *GetPlayer();
    // Stops diagonal input from being faster: (1, 1) becomes about (0.71, 0.71).
    const Vector2 input = ClampLength(player.MoveInput.Get(), 1.0f);
    float speed = m_ForwardSpeed;
    // Backward wins over sideways, and any sideways input wins over forward, so a forward diagonal
    // uses the side speed.
    if (input.y < 0.0f)
        speed = m_BackSpeed;
    else if (input.x != 0.0f)
        speed = m_SideSpeed;

    // The comparison is exact because speed is a plain copy of one of these fields. It keeps
    // running speed from backward movement, unless m_BackSpeed equals one of them.
    if (player.Run.Active() && (speed == m_ForwardSpeed || speed == m_SideSpeed))
        speed = m_RunSpeed;
    if (player.Crouch.Active())
        speed *= m_CrouchSpeedMult;
    return Vector3(input.x, 0.0f, input.y) * speed * player.MovementSpeedFactor.Get();
}

void PlayerMovement::UpdateGrounded(Vector3 targetVelocity, float deltaTime) {
    const float surfaceAngle = Angle(Axis::Up, SurfaceNormal);
    // The curve is read at the share of the slope limit: 22.5 degrees with a limit of 45 reads it
    // at 0.5.
    targetVelocity *= m_SlopeSpeedMult.Evaluate(surfaceAngle / SlopeLimit());
    const float rate = targetVelocity != Vector3() ? m_Acceleration : m_Damping;
    // The target has no vertical part, so leftover vertical speed fades here as well.
    m_DesiredVelocityLocal = Lerp(m_DesiredVelocityLocal, targetVelocity, rate * deltaTime);

    UpdateGait(targetVelocity);
    if (m_EnableSliding)
        Slide(surfaceAngle, deltaTime);
    AdvanceStepCycle(deltaTime);
}

void PlayerMovement::UpdateGait(Vector3 targetVelocity) const {
    Player& player = *GetPlayer();
    const float speedSquared = LengthSquared(targetVelocity);
    // Walk gives way to running and crouching. When a run is stopped below, Walk can start in the
    // next grounded frame.
    if (speedSquared < WalkSpeedSquared || player.Run.Active() || player.Crouch.Active())
        player.Walk.ForceStop();
    else if (speedSquared > WalkSpeedSquared)
        player.Walk.ForceStart();

    if (player.MoveInput.Get().y < 0.0f || targetVelocity == Vector3() || player.Stamina.Is(0.0f))
        player.Run.ForceStop();
}

void PlayerMovement::Slide(float surfaceAngle, float deltaTime) {
    // The slide is added in every frame, so it would pile up during a pause.
    if (deltaTime == 0.0f)
        return;
    // On flat ground the normal and Down cancel out. On a 45 degree slope the sum is about 0.71
    // sideways and -0.29 up, which points downhill.
    if (surfaceAngle > m_SlideTreeshold && GetPlayer()->MoveInput.Is(Vector2()))
        m_SlideVelocity += (SurfaceNormal + Axis::Down) * m_SlideSpeed * deltaTime;
    else
        m_SlideVelocity = Lerp(m_SlideVelocity, Vector3(), deltaTime * SlideDamping);
    // The slide is kept in world space, so turning the player does not turn it; it is converted
    // only when added.
    m_DesiredVelocityLocal += GetTransform().DirectionToLocal(m_SlideVelocity);
}

void PlayerMovement::AdvanceStepCycle(float deltaTime) {
    Player& player = *GetPlayer();
    m_DistMovedSinceLastCycleEnded += Length(m_DesiredVelocityLocal) * deltaTime;
    m_CurrentStepLength = MoveTowards(m_CurrentStepLength, TargetStepLength(), StepLengthChangePerSecond * deltaTime);
    // A step length of 0 would divide by zero below.
    if (m_CurrentStepLength <= 0.0f)
        return;

    if (m_DistMovedSinceLastCycleEnded > m_CurrentStepLength) {
        // The remainder is carried over to keep the rhythm: 1.25 moved with a step of 1.2 leaves
        // 0.05. At most one step ends in a frame.
        m_DistMovedSinceLastCycleEnded -= m_CurrentStepLength;
        player.MoveCycleEnded.Send();
    }
    player.MoveCycle.Set(m_DistMovedSinceLastCycleEnded / m_CurrentStepLength);
}

float PlayerMovement::TargetStepLength() const {
    if (GetPlayer()->Crouch.Active())
        return m_CrouchStepLength;
    return GetPlayer()->Run.Active() ? m_RunStepLength : m_StepLength;
}

void PlayerMovement::UpdateAirborne(Vector3 targetVelocity, float deltaTime) {
    // In the first frame after walking off an edge, the fall starts from zero vertical speed. A
    // jump keeps the speed that TryJump gave it.
    if (m_PreviouslyGrounded && !GetPlayer()->Jump.Active())
        m_DesiredVelocityLocal.y = 0.0f;
    // Input adds to the velocity instead of replacing it, so momentum carries on in the air.
    m_DesiredVelocityLocal += targetVelocity * m_Acceleration * m_AirborneControl * deltaTime;
    m_DesiredVelocityLocal.y -= m_Gravity * deltaTime;
}

void PlayerMovement::OnGroundingChanged(bool isGrounded) {
    if (isGrounded)
        return;
    GetPlayer()->Walk.ForceStop();
    GetPlayer()->Run.ForceStop();
}

bool PlayerMovement::TryRun() {
    const Player& player = *GetPlayer();
    if (!m_EnableRunning || player.Stamina.Get() < StaminaToStartRunning || player.MoveInput.Get().y < 0.0f)
        return false;
    return player.IsGrounded.Get() && !player.Crouch.Active() && !player.Aim.Active();
}

bool PlayerMovement::TryJump() {
    if (Activity& crouch = GetPlayer()->Crouch; crouch.Active()) {
        // A jump request while crouched only asks to stand up; jumping takes another request.
        crouch.TryStop();
        return false;
    }
    if (!m_EnableJumping || !IsGrounded() || Time::Now() <= m_LastLandTime + m_JumpTimer)
        return false;
    // The speed that gravity uses up at the wanted height: gravity 20 and height 1 give about 6.3.
    m_DesiredVelocityLocal.y = std::sqrt(2.0f * m_Gravity * m_JumpHeight);
    return true;
}

bool PlayerMovement::TryCrouch() {
    // 0 means that no crouch has set the time yet, so the first one does not wait.
    const bool isTooSoon = m_NextTimeCanCrouch != 0.0f && Time::Now() <= m_NextTimeCanCrouch;
    if (!m_EnableCrouching || isTooSoon || !GetPlayer()->IsGrounded.Get() || GetPlayer()->Run.Active())
        return false;
    // Changed only after every refusal, so a refused crouch leaves the body as it was.
    SetHeight(m_CrouchHeight);
    // TryUncrouch tests the same time, so standing up has to wait for m_CrouchDuration too.
    m_NextTimeCanCrouch = Time::Now() + m_CrouchDuration;
    return true;
}

void PlayerMovement::CrouchIfNoHeadroom() {
    Player& player = *GetPlayer();
    if (!m_EnableCrouching || player.Crouch.Active())
        return;
    // Measured as standing up from a crouch would measure it.
    SetHeight(m_CrouchHeight);
    // With an obstacle above, the body stays at the crouched height and the activity is started to
    // match it; otherwise the standing height is restored.
    if (DoCollisionCheck(true, std::abs(m_CrouchHeight - m_UncrouchedHeight)))
        player.Crouch.ForceStart();
    else
        SetHeight(DefaultHeight);
}

bool PlayerMovement::TryUncrouch() {
    if (DoCollisionCheck(true, std::abs(m_CrouchHeight - m_UncrouchedHeight)) || Time::Now() <= m_NextTimeCanCrouch)
        return false;
    SetHeight(DefaultHeight);
    // Standing up adds no wait of its own: a new crouch is possible at any later time.
    m_NextTimeCanCrouch = Time::Now();
    return true;
}

}  // namespace hg

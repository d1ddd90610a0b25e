/*
 * Decides frame by frame whether a monster sees its target and announces changes through hooks.
 * BuildZone sorts the target by distance and angle, Look tests the line of sight, and
 * SetIsPlayerVisibled turns the result into a state with a memory. They share the time of the last
 * sighting, which Look renews and MemoredTime measures from.
 */
#include "world/monsters/ai/VisionController.h"

#include "engine/data/Type.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

// Drops the height, so that a target uphill or downhill is not taken for one off to the side.
Vector3 Level(Vector3 direction) {
    return {direction.x, 0.0f, direction.z};
}

}  // namespace

void VisionController::Describe(Type<VisionController>& type) {
    type.Field("DistanceOfView", &VisionController::DistanceOfView);
    type.Field("AggressiveRadius", &VisionController::AggressiveRadius);
    type.Field("AngleOfView", &VisionController::AngleOfView);
    type.Field("SphereCast", &VisionController::SphereCast);
    type.Field("SphereRadius", &VisionController::SphereRadius);
    type.Field("MemoryTime", &VisionController::MemoryTime);
    type.Field("CheckingLayer", &VisionController::CheckingLayer);
    type.Field("OnPlayerPrelost", &VisionController::OnPlayerPrelost);
    type.Field("OnPlayerLost", &VisionController::OnPlayerLost);
    type.Field("OnPlayerEnter", &VisionController::OnPlayerEnter);
    type.State("lastPlayerExitTime", &VisionController::lastPlayerExitTime);
    type.Field("head", &VisionController::head);
    type.Field("target", &VisionController::target);
    type.State("IsPlayerVisibled", &VisionController::IsPlayerVisibled);
    type.State("_visionAngle", &VisionController::_visionAngle);
    type.State("_debugTargetPoint", &VisionController::_debugTargetPoint);
}

void VisionController::SetIsPlayerVisibled(bool visible) {
    if (visible == _isPlayerVisibled)
        return;

    // The hooks run before the flag changes, so a listener that reads IsPlayerVisibled still gets
    // the old value. With a MemoryTime of 5 and a last sighting at 10, a hidden player is prelost
    // up to 15 and lost after it.
    if (visible) {
        OnPlayerEnter.Invoke();
        _isPlayerVisibled = true;
    } else if (MemoredTime() > MemoryTime) {
        OnPlayerLost.Invoke();
        _isPlayerVisibled = false;
    } else {
        OnPlayerPrelost.Invoke();
    }
}

float VisionController::MemoredTime() const {
    return Time::Now() - lastPlayerExitTime;
}

bool VisionController::CheckPlayerVisible() const {
    const Vector3 aim = target->Position() + Axis::Up * target->Object().Get<CharacterController>()->Center().y;
    _debugTargetPoint = aim;
    const Ray sight{head->Position(), aim - head->Position()};
    const float length = Distance(GetTransform().Position(), aim);
    // Whatever the cast hits counts as an obstacle, so the player's own layer must stay out of
    // CheckingLayer.
    if (SphereCast)
        return !Physics::CastSphere(sight, SphereRadius, length, CheckingLayer, Triggers::Ignore);
    return !Physics::CastRay(sight, length, CheckingLayer, Triggers::Ignore);
}

void VisionController::BuildZone() {
    if (!target)
        return;
    const Vector3 toTarget = target->Position() - GetTransform().Position();
    const float distance = Length(toTarget);
    _visionAngle = Angle(Level(GetTransform().Forward()), Level(toTarget));

    // Tested before the angle: with the default radius of 5, a player 4 away is looked for even
    // behind the monster's back.
    if (distance < AggressiveRadius) {
        Look();
        return;
    }
    if (_visionAngle >= AngleOfView)
        return;
    if (distance < DistanceOfView)
        Look();
    else
        SetIsPlayerVisibled(false);
}

void VisionController::Look() {
    const bool isInSight = CheckPlayerVisible();
    SetIsPlayerVisibled(isInSight);
    if (isInSight)
        lastPlayerExitTime = Time::Now();
}

}  // namespace hg

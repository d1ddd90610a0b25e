#include "drive/Pilot.h"

#include "drive/Errors.h"
#include "drive/Expectation.h"
#include "drive/Lookup.h"
#include "drive/Playthrough.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/guns/ProjectileBasedWeapon.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/body/HealthController.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace hg {
namespace {

constexpr float SecondsToFace = 3.0f;
constexpr float SecondsToWalk = 600.0f;
constexpr float SecondsToStop = 1.0f;

/// Degrees. A moving target is never met exactly, so a last correction this small is taken to hit.
constexpr float LastCorrection = 3.0f;
constexpr float WalkingSpread = 35.0f;
constexpr float InTheSights = 1.5f;
/// Metres either side of the aim that a body still takes the shot. Close up a body fills more of the view than the
/// sights above, and a player fires as soon as it is under the crosshair.
constexpr float BodyHalfWidth = 0.2f;

constexpr float CornerReach = 0.2f;
constexpr float StoreyHeight = 2.2f;
constexpr float RestingSpeed = 0.05f;

// A walk that gains less than this in this time is stuck.
constexpr float LeastProgress = 0.2f;
constexpr float SecondsForProgress = 2.0f;

/// What stands between the player and a monster and stops a shot.
LayerMask Scenery() {
    LayerMask mask;
    for (const std::string_view name : {"Default", "Ground", "Interactive"})
        mask.Bits |= LayerMask::Of(Layers::Named(name)).Bits;
    return mask;
}

/// A gun that fires once for each pull of the trigger, and none for a held one.
bool FiresOncePerPull(const Ref<ProjectileBasedWeapon>& gun) {
    return gun && !gun->IsInMode(FireMode::FullAuto);
}

Vector3 Level(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

/// How near a bare point a door, a lid or a lever counts as what the point marks.
constexpr float MarkedReach = 1.0f;

/// The middle of the object's first collider; for a bare point, the middle of the nearest interactive thing by it
/// (a door, a lid, a lever), or else the point itself.
Vector3 MiddleOf(const SceneObject& object) {
    if (const Ref<Collider> collider = object.GetInChildren<Collider>())
        return collider->WorldBounds().Center();
    const Vector3 origin = object.GetTransform().Position();
    std::vector<Ref<Collider>> near;
    Physics::OverlapSphere(origin, MarkedReach, near, LayerMask::Of(Layers::Named("Interactive")), Triggers::Ignore);
    const auto nearest = std::ranges::min_element(near, {}, [origin](const Ref<Collider>& collider) {
        return Distance(collider->WorldBounds().Center(), origin);
    });
    return nearest == near.end() ? origin : (*nearest)->WorldBounds().Center();
}

float VolumeOf(const Bounds& bounds) {
    const Vector3 size = bounds.Size();
    return size.x * size.y * size.z;
}

/// The middle of the largest limb that takes the shots, as a player aims at the chest and not at the gap between
/// an outstretched arm and a leg; the middle of its first collider for a thing that has no limbs of their own.
Vector3 BodyOf(const SceneObject& target) {
    std::optional<Bounds> largest;
    for (const Ref<Collider>& limb : target.GetAllInChildren<Collider>()) {
        if (&limb->Object() == &target || !limb->IsEnabled())
            continue;
        if (const Bounds bounds = limb->WorldBounds(); !largest || VolumeOf(bounds) > VolumeOf(*largest))
            largest = bounds;
    }
    return largest ? largest->Center() : MiddleOf(target);
}

/// Something solid cannot be walked into, so its side counts instead of its origin.
Vector3 NearestPointOf(const SceneObject& object, Vector3 from) {
    const Ref<Collider> collider = object.Get<Collider>();
    const bool isSolid = collider && !collider->IsTrigger();
    return isSolid ? collider->WorldBounds().ClosestPoint(from) : object.GetTransform().Position();
}

}  // namespace

Pilot::Pilot(Playthrough& playthrough)
    : m_playthrough(playthrough),
      m_look(LookUpObject("MouseLook").Get<MouseLook>()),
      m_controls(Controls::For(*m_look)) {}

void Pilot::Face(const Ref<SceneObject>& target) {
    for (int framesLeft = m_playthrough.FramesIn(SecondsToFace); framesLeft > 0; --framesLeft) {
        const Vector2 turn = TurnToFace(*target);
        m_controls->Turn(turn);
        m_playthrough.RunFrames();
        if (Length(turn) < LastCorrection && Distance(m_look->LastMovement(), turn) < LastCorrection / 100.0f) {
            m_controls->LetGo();
            m_playthrough.RunFrames();
            return;
        }
    }
    throw Failure(fmt::format("the player cannot turn to '{}'", target->Location()));
}

void Pilot::Walk(const Ref<SceneObject>& target, float reach) {
    Vector3 milestone = Feet();
    int framesSinceMilestone = 0;
    int framesLeft = m_playthrough.FramesIn(SecondsToWalk);

    // What is picked up or set off on the way may vanish, and has then been reached.
    while (target && !HasReached(*target, reach)) {
        StepToward(NextStop(target->GetTransform().Position()));
        if (Distance(Feet(), milestone) > LeastProgress) {
            milestone = Feet();
            framesSinceMilestone = 0;
        }
        if (++framesSinceMilestone <= m_playthrough.FramesIn(SecondsForProgress) && --framesLeft > 0)
            continue;
        // A dead player stops too, and is not to be taken for one held up by the way.
        if (m_look->GetPlayer()->Health.Get() <= 0.0f)
            throw Failure(fmt::format("the player has died on the way to '{}'", target->Location()));
        throw Failure(fmt::format("the player is stuck at [{:.1f}, {:.1f}, {:.1f}]", Feet().x, Feet().y, Feet().z));
    }
    ComeToRest();
}

void Pilot::Shoot(const Ref<SceneObject>& target, const Expectation& done, float seconds) {
    for (int framesLeft = m_playthrough.FramesIn(seconds); target; --framesLeft) {
        const std::optional<std::string> complaint = done.Complaint();
        if (!complaint)
            break;
        if (framesLeft == 0)
            throw Failure(fmt::format("after {} s of shooting at '{}', {}", seconds, target->Location(), *complaint));
        ThrowIfDead(*target);
        FireAt(*target);
    }
    m_controls->LetGo();
    m_playthrough.RunFrames();
}

void Pilot::Fight(float seconds, float reach) {
    for (int framesLeft = m_playthrough.FramesIn(seconds);; --framesLeft) {
        const Ref<SceneObject> foe = NearestFoe(reach);
        if (!foe)
            break;
        if (framesLeft == 0)
            throw Failure(fmt::format("after {} s of fighting, '{}' still stands", seconds, foe->Location()));
        ThrowIfDead(*foe);
        FireAt(*foe);
    }
    m_controls->LetGo();
    m_playthrough.RunFrames();
}

void Pilot::ThrowIfDead(const SceneObject& foe) const {
    if (m_look->GetPlayer()->Health.Get() <= 0.0f)
        throw Failure(fmt::format("the player has died fighting '{}'", foe.Location()));
}

void Pilot::FireAt(const SceneObject& target) {
    const Vector3 way = BodyOf(target) - m_look->GetTransform().Position();
    const Vector2 turn = TurnTo(way);
    const float sights = std::max(InTheSights, ToDegrees(std::atan2(BodyHalfWidth, Length(way))));
    m_controls->Turn(turn);
    const Ref<EquipmentHandler> hands = Find::First<EquipmentHandler>();
    const Ref<EquipmentItem> held = hands ? hands->CurrentItem() : nullptr;
    const bool isEmpty = held && held->NeedsAmmoToUse() && held->CurrentAmmoInfo.Get().CurrentInMagazine <= 0;
    // A gun that fires once per pull is let go every other frame.
    const bool oncePerPull = FiresOncePerPull(held.As<ProjectileBasedWeapon>());
    m_isPulled = !isEmpty && Length(turn) < sights && !(m_isPulled && oncePerPull);
    m_controls->SetFiring(m_isPulled);
    m_isReloading = isEmpty && !m_isReloading;
    m_controls->SetReloading(m_isReloading);
    m_playthrough.RunFrames();
}

Ref<SceneObject> Pilot::NearestFoe(float reach) const {
    const Vector3 eye = m_look->GetTransform().Position();
    Ref<SceneObject> nearest;
    float nearestDistance = reach;
    for (const Ref<AI>& monster : Find::All<AI>()) {
        const Ref<HealthController> health = monster->Object().Get<HealthController>();
        const Vector3 middle = BodyOf(monster->Object());
        const float distance = Distance(eye, middle);
        if (health && !health->IsDead() && distance < nearestDistance &&
            !Physics::CastLine(eye, middle, Scenery(), Triggers::Ignore)) {
            nearest = &monster->Object();
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vector3 Pilot::Feet() const {
    return m_look->GetPlayer()->GetTransform().Position();
}

Vector2 Pilot::TurnToFace(const SceneObject& target) const {
    return TurnTo(MiddleOf(target) - m_look->GetTransform().Position());
}

Vector2 Pilot::TurnTo(Vector3 direction) const {
    const Vector3 wanted = ToEuler(LookRotation(direction));
    return {DeltaAngle(m_look->LookAngles().x, wanted.x), DeltaAngle(m_look->LookAngles().y, wanted.y)};
}

bool Pilot::HasReached(const SceneObject& target, float reach) const {
    const Vector3 way = NearestPointOf(target, Feet()) - Feet();
    return Length(Level(way)) <= reach && std::abs(way.y) < StoreyHeight;
}

Vector3 Pilot::NextStop(Vector3 goal) const {
    for (const Vector3 corner : Navigation::FindPath(Feet(), goal)) {
        if (Length(Level(corner - Feet())) > CornerReach)
            return corner;
    }
    return goal;
}

void Pilot::StepToward(Vector3 stop) {
    const Vector2 turn = TurnTo(Level(stop - Feet()));
    m_controls->Turn(turn);
    m_controls->SetWalking(std::abs(turn.y) < WalkingSpread);
    m_playthrough.RunFrames();
}

void Pilot::ComeToRest() {
    m_controls->LetGo();
    int framesLeft = m_playthrough.FramesIn(SecondsToStop);
    do
        m_playthrough.RunFrames();
    while (--framesLeft > 0 && m_look && Length(m_look->GetPlayer()->Velocity.Get()) > RestingSpeed);
}

}  // namespace hg

/*
 * Each frame picks one collider to be in view, either by a single ray or by searching a sphere,
 * and publishes it in the player's RaycastData. SetInView and ClearView make that change and tell
 * the objects concerned. Changes of WantsToInteract start and end use of whatever is published at
 * that moment. The object in use is held apart from the one in view, so looking away does not end
 * the use.
 */
#include "framework/core/interaction/PlayerInteraction.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/interaction/InteractiveObject.h"

#include <utility>

namespace hg {
namespace {

constexpr Vector2 ViewCenter{0.5f, 0.5f};
// Larger than any angle between two directions, so the first candidate in LookAround beats it.
constexpr float NoAngle = 1000.0f;

/// Metres by which a line of sight passes its target, so that it cannot stop just short of a thin one.
constexpr float SightOvershoot = 0.05f;

}  // namespace

void PlayerInteraction::Describe(Type<PlayerInteraction>& type) {
    type.Field("m_WorldCamera", &PlayerInteraction::m_WorldCamera);
    type.Field("m_InteractionDistance", &PlayerInteraction::m_InteractionDistance);
    type.Field("m_MaxInteractionAngle", &PlayerInteraction::m_MaxInteractionAngle);
    type.Field("m_InteractOnlyOne", &PlayerInteraction::m_InteractOnlyOne);
    type.Field("m_LayerMask", &PlayerInteraction::m_LayerMask);
}

void PlayerInteraction::OnCreate() {
    GetPlayer()->WantsToInteract.AddChangeListener({this, &PlayerInteraction::OnWantsToInteractChanged});
}

void PlayerInteraction::OnFrame() {
    if (m_InteractOnlyOne)
        LookAlongRay();
    else
        LookAround();

    if (m_InteractedObject)
        m_InteractedObject->OnInteractionUpdate(*GetPlayer());
}

void PlayerInteraction::OnWantsToInteractChanged(bool wantsToInteract) {
    Player& player = *GetPlayer();
    // Setting the same value again must not start or end a use twice.
    if (wantsToInteract == player.WantsToInteract.GetPreviousValue())
        return;

    if (!wantsToInteract) {
        // The member is emptied before the callback, so nothing that the callback sets off can end
        // the same use again. Suspension is not tested here: a use already begun can still end.
        if (const Ref<InteractiveObject> released = std::exchange(m_InteractedObject, nullptr))
            released->OnInteractionEnd(player);
    } else if (const std::shared_ptr<RaycastData> inView = player.RaycastData.Get();
               inView && inView->IsInteractive() && !s_isSuspended) {
        inView->GetInteractiveObject()->OnInteractionStart(player);
        m_InteractedObject = inView->GetInteractiveObject();
    }
}

void PlayerInteraction::LookAlongRay() {
    const Ray ray = m_WorldCamera->ViewportPointToRay(ViewCenter);
    if (const std::optional<Hit> hit = Physics::CastRay(ray, m_InteractionDistance, m_LayerMask))
        SetInView(*hit->Collider);
    else
        ClearView();
}

void PlayerInteraction::LookAround() {
    const Transform& eye = m_WorldCamera->GetTransform();
    Physics::OverlapSphere(eye.Position(), m_InteractionDistance, m_CollidersInReach, m_LayerMask);

    Ref<Collider> best;
    float bestAngle = NoAngle;
    for (const Ref<Collider>& collider : m_CollidersInReach) {
        // The component lookup comes first, so no line is cast for colliders that cannot be used.
        if (!collider->Object().Get<InteractiveObject>() || !IsInSight(*collider))
            continue;
        const float angle = Angle(eye.Forward(), collider->GetTransform().Position() - eye.Position());
        if (angle < bestAngle) {
            bestAngle = angle;
            best = collider;
        }
    }

    if (!best || bestAngle > m_MaxInteractionAngle)
        ClearView();
    else if (bestAngle < m_MaxInteractionAngle)
        SetInView(*best);
}

// The first thing on the line must be this very collider; another collider of the same object also
// blocks it. For a target 2 m away the line is 2.05 m long.
bool PlayerInteraction::IsInSight(const Collider& collider) const {
    const Vector3 eye = m_WorldCamera->GetTransform().Position();
    const Vector3 target = collider.GetTransform().Position();
    const Vector3 beyond = target + Normalized(target - eye) * SightOvershoot;
    const std::optional<Hit> hit = Physics::CastLine(eye, beyond, m_LayerMask);
    return hit && hit->Collider.Get() == &collider;
}

void PlayerInteraction::SetInView(Collider& collider) {
    Player& player = *GetPlayer();
    const std::shared_ptr<RaycastData> old = player.RaycastData.Get();
    // While the collider stays the same nothing is rebuilt or called, so the enabled state is the
    // one read on arrival.
    if (old && old->GetCollider().Get() == &collider)
        return;

    const Ref<InteractiveObject> object = collider.Object().Get<InteractiveObject>();
    const auto inView = std::make_shared<RaycastData>(collider, object);
    // Published before the callbacks, so they already read the new view. The local copy keeps the
    // old data alive for them.
    player.RaycastData.Set(inView);

    if (!inView->IsInteractive()) {
        if (old && old->GetInteractiveObject())
            old->GetInteractiveObject()->OnRaycastEnd(player);
    } else if (old && old->GetInteractiveObject() != object) {
        object->OnRaycastStart(player);
    } else {
        object->OnRaycastUpdate(player);
    }
}

void PlayerInteraction::ClearView() {
    Player& player = *GetPlayer();
    const std::shared_ptr<RaycastData> old = player.RaycastData.Get();
    // With nothing in view before, old is null and no callback runs, so this may be called every
    // frame.
    player.RaycastData.Set(nullptr);
    if (old && old->IsInteractive())
        old->GetInteractiveObject()->OnRaycastEnd(player);
}

}  // namespace hg

/*
 * Carries out a character's move in a single call and reports what it touched. `Move` brings the
 * index up to date, lets a `CharacterMover` made for this call find the way, and writes the
 * position, the grounded state and the velocity back. The grounded state of one move is an input
 * to the next. Listeners are called last, so they already see the results of this move.
 */
#include "engine/physics/CharacterController.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/shapes/RoundShape.h"
#include "engine/physics/world/CharacterMover.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

void AnnounceTouches(const Ref<SceneObject>& character, const CharacterMover::Progress& move) {
    // The first listener may already destroy what a later touch points at.
    std::array<Hit, CharacterMover::MaxTouches> hits;
    for (std::size_t i = 0; i < move.TouchCount; ++i)
        hits[i] = move.Touches[i].Target->ToHit(move.Touches[i].Where);

    for (const Hit& hit : std::span(hits).first(move.TouchCount)) {
        // The collider is tested again for each listener, since the one before may have destroyed
        // it.
        NotifyObject<ICharacterListener>(character, [&](ICharacterListener& listener) {
            if (hit.Collider)
                listener.OnCharacterHit(hit);
        });
    }
}

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<CapsuleCollider>();
    type.Field("SlopeLimit", &CharacterController::m_slopeLimit);
    type.Field("StepHeight", &CharacterController::m_stepHeight);
    type.Field("SkinWidth", &CharacterController::m_skinWidth);
    type.State("IsGrounded", &CharacterController::m_isGrounded);
    type.State("Velocity", &CharacterController::m_velocity);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    const Proxy* self = Proxy::Of(*this);
    if (!self)
        return CollisionFlags::None;
    // A NaN would otherwise end up in the transform. The grounded state and the velocity stay as
    // they were.
    if (!IsFinite(motion)) {
        Log::Error("{}: refused a motion that is not finite", Location());
        return CollisionFlags::None;
    }

    PhysicsWorld& world = PhysicsWorld::Get();
    const LayerMask layers = world.Settings.Partners(self->GetLayer());
    // The character's own layer is added because it need not be among its partners.
    world.Index.CatchUp({layers.Bits | LayerMask::Of(self->GetLayer()).Bits});

    Capsule capsule = static_cast<const RoundShape&>(self->GetShape()).WorldCapsule();
    // The mover works with a capsule wider by the skin, which is what keeps the gap. A negative
    // skin counts as none.
    capsule.Radius += std::max(m_skinWidth, 0.0f);
    CharacterMover mover(world.Index, layers, *self, capsule, {m_slopeLimit, m_stepHeight, m_isGrounded});
    const Vector3 escape = mover.Escape();
    const CharacterMover::Progress& move = mover.Move(motion);

    GetTransform().SetPosition(GetTransform().Position() + move.Offset);
    m_isGrounded = HasFlag(move.Flags, CollisionFlags::Below);
    // Getting out of an overlap changes the position but is no speed of its own. If 0.02 m of a
    // 0.1 m offset was escape, a frame of 0.02 s gives 4 m/s and not 5.
    if (Time::Delta() > 0.0f)
        m_velocity = (move.Offset - escape) / Time::Delta();
    AnnounceTouches(Object(), move);
    return move.Flags;
}

}  // namespace hg

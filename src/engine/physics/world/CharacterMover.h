#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/world/ColliderIndex.h"

#include <array>

namespace hg {

/// Works out one move of a character: up, then along the ground, then down. It changes nothing in the scene.
class CharacterMover {
public:
    static constexpr std::size_t MaxTouches = 12;

    struct Rules {
        float SlopeLimit = 0.0f;  ///< Degrees.
        float StepHeight = 0.0f;
        bool StartsGrounded = false;
    };

    /// Where a move, or an attempt at one, has got to.
    struct Progress {
        Vector3 Offset;
        CollisionFlags Flags = CollisionFlags::None;
        std::array<ColliderIndex::Found, MaxTouches> Touches{};
        std::size_t TouchCount = 0;

        void Note(const ColliderIndex::Found& touch, CollisionFlags side);
    };

    /// `capsule` includes the skin. The index must have caught up on `layers`.
    CharacterMover(const ColliderIndex& index, LayerMask layers, const Proxy& self, const Capsule& capsule,
                   const Rules& rules);

    /// Steps out of anything that it overlaps, but never through anything else. Returns the offset that this took.
    Vector3 Escape();

    const Progress& Move(Vector3 motion);

private:
    using Found = ColliderIndex::Found;

    Capsule Here() const { return m_start.MovedBy(m_now.Offset); }
    float FeetHeight() const { return Here().GetBounds().Min.y; }
    bool IsBlockedBy(const Proxy& other) const;
    bool IsWalkable(Vector3 normal) const { return normal.y >= m_leastGroundNormalY; }

    /// Goes straight until something is in the way. The distance of the touch is what was covered.
    std::optional<Found> Advance(Vector3 motion);

    /// Goes on along whatever is in the way.
    void Slide(Vector3 motion, CollisionFlags side);
    void Walk(Vector3 motion);
    void WalkOrStep(Vector3 motion);
    bool StepOver(Vector3 motion);
    void Descend(float distance);

    /// Notes a touch as ground if it can be stood on: a gentle slope, or the edge of a step that is low enough.
    bool StandOn(Found touch, float feetHeight);

    const ColliderIndex& m_index;
    LayerMask m_layers;
    const Proxy& m_self;
    Capsule m_start;
    Rules m_rules;
    float m_leastGroundNormalY;
    Progress m_now;
};

}  // namespace hg

#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <vector>

namespace hg {

class LivingEntity;
class RigidBody;

/// A blast: it hurts the living things in reach, more the nearer they are, throws every loose body away and shakes
/// whoever stands near. Monsters and props are not hurt by it.
class Explosion final : public Component {
public:
    static void Describe(Type<Explosion>& type);

    /// The detonator is taken for the record only.
    void Explode(const Ref<LivingEntity>& detonator);

private:
    void OnStart() override;
    Routine ExplodeNextFrame();

    /// 1 at the centre, falling with the square of the distance to 0 at the radius.
    float FalloffAt(float squaredDistance) const;

    /// Pushes each body once, sharing the push among the hitboxes of a living thing.
    void Push(const std::vector<Ref<RigidBody>>& bodies) const;

    bool m_DetonateOnStart = false;  ///< Explode one frame after the object starts.
    float m_Force = 105.0f;          ///< Newton seconds given to bodies, also passed on as the damage's impulse.
    float m_Damage = 100.0f;         ///< At the centre; it falls to nothing at the radius.
    float m_Radius = 15.0f;          ///< Metres of reach of the damage, the push and the shake.
    float m_Scale = 1.0f;            ///< Strength of the camera shake.
};

}  // namespace hg

#pragma once

#include "engine/scene/Component.h"

namespace hg {

class LivingEntity;

/// Anything that a weapon sends off on its own: a bolt, a grenade, a bottle.
class Projectile : public Component {
public:
    static void Describe(Type<Projectile>&) {}

    /// `launcher` is whoever sent it off, and may be empty.
    virtual void Launch(const Ref<LivingEntity>& launcher) = 0;
};

}  // namespace hg

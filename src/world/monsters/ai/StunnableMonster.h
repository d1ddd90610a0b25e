#pragma once

namespace hg {

/// What the fight remarks read of the main monster, whose hits fill a stun meter instead of hurting it.
class StunnableMonster {
public:
    /// The meter's threshold.
    virtual float DamageToStun() const = 0;
    /// The meter.
    virtual float CurrentDamageToStun() const = 0;
    /// Lying knocked down.
    virtual bool Stunned() const = 0;
    /// Hit at least once in this game.
    virtual bool WasAttacked() const = 0;
    /// Seconds since the last hit.
    virtual float LastAttackTime() const = 0;

protected:
    ~StunnableMonster() = default;
};

}  // namespace hg

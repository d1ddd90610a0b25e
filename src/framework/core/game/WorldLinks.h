#pragma once

namespace hg {

class ItemData;
struct HealthEventData;

/// A part of a monster. Only a gun's rays look for it.
class IHitZone {
public:
    /// Takes the damage, and then makes it known that the player has hurt this monster.
    virtual void TakeShot(const HealthEventData& data) = 0;

protected:
    ~IHitZone() = default;
};

/// For the one component of the scene, if any, that wants to know when the player tries a weapon with nothing to load.
class IEmptyWeaponListener {
public:
    virtual void OnEmptyWeaponUsed(const ItemData& weapon) = 0;

protected:
    ~IEmptyWeaponListener() = default;
};

}  // namespace hg

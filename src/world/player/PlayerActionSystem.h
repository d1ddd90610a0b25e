#pragma once

#include "engine/scene/Hook.h"
#include "framework/core/entity/HealthEventData.h"
#include "framework/core/game/Singleton.h"
#include "framework/core/game/WorldLinks.h"
#include "shell/game/ShellLinks.h"

namespace hg {

class PatrolableAI;

/// The hub for what the player and the monsters do to each other and to the inventory.
class PlayerActionSystem final : public SingletoneBehaviour<PlayerActionSystem>,
                                 public IEmptyWeaponListener,
                                 public IItemGrantListener {
public:
    static void Describe(Type<PlayerActionSystem>& type);

    /// Raises one of the events below on the scene's hub. In a scene without one nothing happens.
    template <class... Args>
    static void Raise(Hook<Args...> PlayerActionSystem::* event, const std::type_identity_t<Args>&... args) {
        if (const Ref<PlayerActionSystem> hub = Instance())
            (*hub.*event).Invoke(args...);
    }

    void OnEmptyWeaponUsed(const ItemData& weapon) override;
    void OnItemGranted(const ItemData& item, ItemSourceType source) override;

    Hook<Ref<const ItemData>, ItemSourceType> OnItemAdded;
    Hook<Ref<const ItemData>, ItemSourceType> OnItemRemoved;
    Hook<Ref<const ItemData>> OnBulletsEnded;
    /// The damage is the gun's, before the hit zone scaled it. The monster is empty for a target that is none.
    Hook<HealthEventData, Ref<PatrolableAI>> OnSendDamage;
    Hook<HealthEventData, Ref<PatrolableAI>> OnRecieveDamage;
    Hook<Ref<PatrolableAI>> OnPlayerKill;  ///< The monster has died.
    Hook<Ref<PatrolableAI>> OnMissDamage;
    Hook<Ref<PatrolableAI>> WhenPlayerRunsAway;  ///< Nothing raises it.
    Hook<Ref<PatrolableAI>> WhenPlayerLosted;
    Hook<Ref<PatrolableAI>> WhenPlayerDetected;
};

}  // namespace hg

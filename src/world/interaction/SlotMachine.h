#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "engine/time/Task.h"

namespace hg {

class Inventory;
class Player;

/// Takes a coin, and after a while drops a prize.
class SlotMachine final : public Component {
public:
    /// One prize.
    struct ItemContainer {
        static void Describe(Type<ItemContainer>& type);

        Ref<SceneObject> Result;
        float Chance = 0.0f;  ///< A weight; they need not add up to 1.
    };

    static void Describe(Type<SlotMachine>& type);

    /// Does nothing during a game, or for a player without a coin.
    Task<> TryPlay();
    bool IsPlaying() const { return m_isPlaying; }

    // These two throw in a scene without a player.
    bool PlayerHasItem() const;
    void RemovePlayerItem() const;

    /// By weight; the last when none has any. An empty list throws.
    static const ItemContainer& Choose(const std::vector<ItemContainer>& prizes);

    std::string coinItemName = "Coin";
    Hook<> OnSuccess;  ///< A coin has been taken.

private:
    void OnStart() override;
    Inventory& PlayerInventory() const;

    Ref<Player> player;
    std::vector<ItemContainer> items;
    Ref<Transform> spawnPoint;
    float delaySpawn = 2.0f;  ///< Seconds of scaled time.
    bool m_isPlaying = false;
};

}  // namespace hg

#pragma once

#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "framework/items/ItemPickup.h"
#include "support/GameTest.h"

namespace hg {

/// The game's own item table, and a player without controls or equipment who stands at the origin.
class ItemTest : public GameTest {
protected:
    using enum ItemContainerFlags;

    static std::shared_ptr<SaveableItem> Make(std::string_view name, int count = 1) {
        return std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(name), count);
    }

    /// `others` is more objects, each with a comma before it. `belongings` is components laid over the player's.
    void LoadPlayer(std::string_view others = "", std::string_view belongings = "") {
        LoadScene(fmt::format(R"(
            {{"include": "scenes/level_a/services.json"}},
            {{"name": "Ground", "position": [0, -0.5, 0], "layer": "Ground",
              "components": {{"BoxCollider": {{"Size": [40, 1, 40]}}}}}},
            {{"name": "Player", "template": "templates/player/body.json",
              "components": {{"Player": {{"m_Inventory": "Player/Belongings"}}}},
              "children": [{{"name": "Belongings", "template": "templates/player/belongings.json",
                  "components": {{"PlayerInteraction": {{"m_WorldCamera": "Player/Root/Look/Camera"}}}}}}],
              "overrides": {{"Belongings": {{"components": {{{}}}}}}}}}{})",
                              belongings, others));
        RunFrames(2);
    }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static Inventory& Belongings() { return *ThePlayer().GetInventory(); }
};

}  // namespace hg

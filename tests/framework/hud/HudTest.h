/*
 * Builds the scene shared by the HUD tests: a level's services, a player with three containers and
 * the HUD template. Load has to run before the other helpers, which look objects up by path at
 * each call and keep nothing. They change the player's items, values and keys, and read alpha and
 * text back from the display.
 */
#pragma once

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "support/GameTest.h"

namespace hg {

/// The real display on a player who has belongings but no body: the tests move its values and activities by hand.
class HudTest : public GameTest {
protected:
    using Item = std::shared_ptr<SaveableItem>;

    /// For `playerChildren`.
    static constexpr std::string_view Arms = R"(
        {"name": "Camera", "template": "templates/player/camera.json",
         "children": [{"name": "Equipment", "template": "templates/player/equipment.json"}]})";

    /// `hudKeys` are further keys of the display's object, such as overrides and children.
    void Load(std::string_view hudKeys = R"("active": true)", std::string_view playerChildren = "") {
        // The path "./Camera" exists only among the children in Arms, so with any others the
        // player gets no camera.
        const std::string_view camera = playerChildren == Arms ? R"("./Camera")" : "null";
        // Doubled braces are literal ones for fmt; the three single pairs take the children, the
        // camera and the display's keys. Those keys follow a comma, so `hudKeys` must not be
        // empty, which is why its default is a harmless "active". The container names and sizes
        // are relied on by the tests.
        LoadScene(fmt::format(R"(
            {{"include": "scenes/level_a/services.json"}},
            {{"name": "Player", "children": [{}], "components": {{
                "Player": {{"m_Inventory": ".", "m_Camera": {}}},
                "Inventory": {{"m_DropItemsOnDeath": false, "m_InitialContainers": [
                    {{"m_Name": "Holster", "m_Flag": ["Hotbar"], "m_Size": 2}},
                    {{"m_Name": "Backpack", "m_Flag": ["Storage"], "m_Size": 3}},
                    {{"m_Name": "Pouch", "m_Flag": ["AmmoPouch"], "m_Size": 2}}]}}}}}},
            {{"name": "Hud", "template": "templates/hud/hud.json", {}}})",
                              playerChildren, camera, hudKeys));
        RunFrames();
    }

    void SetKey(Key key, bool isDown) {
        // A queued event takes effect only when frames run, so the key is handled by the time this
        // returns.
        Input::Queue(KeyEvent{key, isDown});
        RunFrames();
    }

    static Item MakeItem(std::string_view name, int count = 1) {
        // The name must be in the database, as the result of the lookup is dereferenced.
        return std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(name), count);
    }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static ItemContainer& Container(std::string_view name) {
        return *At<Inventory>("Player").GetContainerWithName(name);
    }
    static float AlphaOf(std::string_view group) { return At<ElementGroup>(group).Alpha(); }
    static const std::string& TextOf(std::string_view label) { return At<Label>(label).Text(); }
};

}  // namespace hg

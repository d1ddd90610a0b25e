#include "framework/core/entity/Player.h"
#include "framework/items/ItemPickup.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "world/items/ItemSpawner.h"
#include "world/items/PreparedItems.h"

#include <fmt/core.h>

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player who can take things, a pickup placed by hand before the eyes and one further off, and a spawner whose
/// two groups share the point "C".
constexpr std::string_view Yard = R"(
    {"include": "scenes/level_a/services.json"},
    {"name": "Saves", "components": {"DataHandler": {}}},
    {"name": "Ground", "position": [0, -0.5, 0], "layer": "Ground",
     "components": {"BoxCollider": {"Size": [40, 1, 40]}}},
    {"name": "Player", "template": "templates/player/body.json",
     "components": {"Player": {"m_Inventory": "Player/Belongings"}},
     "children": [{"name": "Belongings", "template": "templates/player/belongings.json",
                   "components": {"PlayerInteraction": {"m_WorldCamera": "Player/Root/Look/Camera"}}}]},
    {"name": "Kit", "template": "templates/pickups/first_aid_kit.json", "position": [0, 1.6, 1],
     "components": {"RigidBody": {"IsKinematic": true}}},
    {"name": "Coins", "template": "templates/pickups/coin.json", "position": [6, 0, 6],
     "components": {"RigidBody": {"IsKinematic": true}}},
    {"name": "Originals", "active": false, "children": [
        {"name": "Key", "template": "templates/pickups/key.json", "components": {"RigidBody": {"IsKinematic": true}}},
        {"name": "Ammo", "template": "templates/pickups/pistol_ammunition.json",
         "components": {"RigidBody": {"IsKinematic": true}}}]},
    {"name": "Spawner", "components": {
        "PreparedItems": {},
        "ItemSpawner": {"items": [
            {"points": ["Spawner/A", "Spawner/B", "Spawner/C"], "items": [
                {"UniqueID": 7, "Item": "Originals/Key",
                 "DiffusityCount": {"settings": [{"diffusity": "Normal", "value": 2.8}]}},
                {"UniqueID": 8, "Count": 1, "Item": "Originals/Ammo",
                 "DiffusityCount": {"settings": [{"diffusity": "Death", "value": 3}]}}]},
            {"points": ["Spawner/C", "Spawner/D"], "items": [{"UniqueID": 9, "Count": 2, "Item": "Originals/Key"}]}]}},
     "children": [
        {"name": "A", "position": [-8, 0, 3], "rotation": [0, 90, 0]},
        {"name": "B", "position": [-8, 0, 6], "rotation": [0, 45, 0]},
        {"name": "C", "position": [-8, 0, 9]},
        {"name": "D", "position": [-8, 0, 12], "rotation": [0, 30, 0]}]})";

/// A shed with a floor a metre up, and a spawner whose one point lies on that floor, belonging to the shed.
constexpr std::string_view Shed = R"(
    {"include": "scenes/level_a/services.json"},
    {"name": "Saves", "components": {"DataHandler": {}}},
    {"name": "Ground", "position": [0, -0.5, 0], "layer": "Ground",
     "components": {"BoxCollider": {"Size": [40, 1, 40]}}},
    {"name": "Shed", "children": [
        {"name": "Floor", "position": [0, 0.5, 0], "components": {"BoxCollider": {"Size": [4, 1, 4]}}},
        {"name": "Points", "children": [{"name": "Shelf", "position": [0, 1.05, 0]}]}]},
    {"name": "Originals", "active": false, "children": [
        {"name": "Ammo", "template": "templates/pickups/pistol_ammunition.json"}]},
    {"name": "Spawner", "components": {"ItemSpawner": {"items": [
        {"points": ["Shed/Points/Shelf"], "items": [{"UniqueID": 1, "Count": 1, "Item": "Originals/Ammo"}]}]}}})";

class ItemsTest : public GameTest {
protected:
    void StartNewGame(std::string_view scene = Yard) {
        GameConroller::SetIsNewGame(true);
        GameConroller::SetCurrentDiffusity(ComplicationType::Normal);
        LoadScene(scene);
        RunFrames(LoadFrames);
    }

    /// Saves, and continues that game in a second run.
    void SaveAndContinue(std::string_view scene = Yard) {
        DataHandler& saves = At<DataHandler>("Saves");
        saves.Autosave();
        RunFrames(LoadFrames);
        const std::string slot = saves.Current.value().Name;

        Restart();
        GameConroller::SetIsNewGame(false);
        GameConroller::SetLoadSlotName(slot);
        LoadScene(scene);
        RunFrames(LoadFrames);
    }

    void TakeWhatIsInView() {
        At<Player>("Player").WantsToInteract.Set(true);
        RunFrames(2);
        At<Player>("Player").WantsToInteract.Set(false);
        RunFrames(2);
    }

    static ItemSpawner& Spawner() { return At<ItemSpawner>("Spawner"); }

    /// Each group's placed items, as kind and position.
    static std::vector<std::vector<std::pair<int, Vector3>>> Layout() {
        std::vector<std::vector<std::pair<int, Vector3>>> groups;
        for (const ItemSpawner::SpawnPointData& group : Spawner().items) {
            auto& placed = groups.emplace_back();
            for (const auto& record : group.spawned) {
                EXPECT_TRUE(record.item && record.item->IsActive());
                EXPECT_TRUE(Near(record.item->GetTransform().Position(), record.SpawnedPoint(), 0.01f));
                placed.emplace_back(record.itemID, record.SpawnedPoint());
            }
        }
        return groups;
    }

private:
    static constexpr int LoadFrames = 20;
};

TEST_F(ItemsTest, ANewGameScattersAsTheDifficultySaysAndAGroupOutOfPointsPlacesWhatFits) {
    StartNewGame();
    const auto layout = Layout();
    ASSERT_EQ(layout.size(), 2u);

    // Two keys by the difficulty's row, which is cut to a whole number, and one box of ammunition by its fixed count.
    std::vector<int> kinds;
    for (const auto& [kind, point] : layout.at(0))
        kinds.push_back(kind);
    EXPECT_THAT(kinds, ElementsAre(7, 7, 8));

    // The first group took every point it had, "C" included, so the second has only "D" left for its two keys.
    ASSERT_EQ(layout.at(1).size(), 1u);
    EXPECT_EQ(layout.at(1).at(0).first, 9);
    EXPECT_TRUE(Near(layout.at(1).at(0).second, At("Spawner/D").GetTransform().Position(), 0.01f));
    EXPECT_THAT(Logged().Warnings(), ElementsAre(HasSubstr("placed 1 of 2 items of kind 9")));
}

TEST_F(ItemsTest, ALoadedGameLaysOutWhatWasLeftWhereItLayAndLacksWhatWasTaken) {
    DataHandler::EnabledSaving = true;
    StartNewGame();
    auto expected = Layout();
    expected.at(0).erase(expected.at(0).begin() + 1);

    Spawner().items.at(0).spawned.at(1).item->Destroy();
    TakeWhatIsInView();
    EXPECT_FALSE(Find::AtPath("Kit"));
    EXPECT_EQ(At<PreparedItems>("Spawner").Taked.size(), 1u);
    for (int round = 0; round < 2; ++round) {
        SaveAndContinue();
        EXPECT_EQ(Layout(), expected) << round;
        for (const auto& group : Spawner().items) {
            for (const auto& record : group.spawned)
                EXPECT_TRUE(Near(record.item->GetTransform().EulerAngles(), {}, 0.01f));
        }
        EXPECT_FALSE(Find::AtPath("Kit")) << round;
        EXPECT_TRUE(Find::AtPath("Coins")) << round;
    }
}

// A level part switches off the places outside it while the player is in it. What was scattered there goes out with
// them, new or continued, rather than falling through the floors that are gone, out of reach for good.
TEST_F(ItemsTest, AScatteredItemGoesOutWithThePlaceOfItsPoint) {
    DataHandler::EnabledSaving = true;
    for (const bool continued : {false, true}) {
        if (continued)
            SaveAndContinue(Shed);
        else
            StartNewGame(Shed);
        RunSeconds(1.0f);
        const Ref<SceneObject> item = Spawner().items.at(0).spawned.at(0).item;
        ASSERT_TRUE(item);
        const Vector3 resting = item->GetTransform().Position();
        EXPECT_GT(resting.y, 0.9f) << continued;

        At("Shed").SetActive(false);
        RunSeconds(2.0f);
        EXPECT_FALSE(item->IsActive()) << continued;
        At("Shed").SetActive(true);
        RunSeconds(1.0f);
        EXPECT_TRUE(Near(item->GetTransform().Position(), resting, 0.05f)) << continued;
    }
}

TEST_F(ItemsTest, WithoutSavingNoTakingIsRecorded) {
    StartNewGame();
    const PreparedItems& prepared = At<PreparedItems>("Spawner");
    // The hand-placed pickups and the spawner's originals, but none of its copies.
    EXPECT_EQ(prepared.Items.size(), 4u);
    TakeWhatIsInView();
    EXPECT_FALSE(Find::AtPath("Kit"));
    EXPECT_EQ(prepared.Items.size(), 4u);
    EXPECT_THAT(prepared.Taked, IsEmpty());
}

}  // namespace
}  // namespace hg

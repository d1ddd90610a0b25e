/*
 * Runs an inventory on a full player or on a bare entity and checks requests by kind of container,
 * change events, start-up without a database and items thrown into the world. The tests go through
 * the inventory's own calls and compare returned amounts, logged errors or the pickups found in
 * the scene. A thrown item needs simulated seconds to land before its position is read.
 */
#include "ItemTest.h"
#include "engine/physics/RigidBody.h"
#include "support/Near.h"

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using InventoryTest = ItemTest;

TEST_F(InventoryTest, RequestsGoToTheContainersOfTheirKinds) {
    LoadPlayer();
    Inventory& inventory = Belongings();
    const auto chest = std::make_shared<ItemContainer>("Chest", 2, nullptr, Storage);
    inventory.AddContainer(chest, true);
    // Two kinds are asked for and the first container that matches either is returned; the chest,
    // added later, comes after the Backpack.
    EXPECT_EQ(inventory.GetContainerWithFlags(Storage | AmmoPouch)->Name(), "Backpack");
    EXPECT_FALSE(inventory.HasContainerWithFlags(External));

    // By name only the first container is asked, while an item tries them all.
    EXPECT_EQ(inventory.AddItem("Lock Pick", 25, Storage), 20);
    EXPECT_EQ(inventory.AddItem("Lock Pick", 4, Storage), 0);
    EXPECT_TRUE(inventory.AddItem(Make("Lock Pick", 4), Storage));
    EXPECT_EQ(inventory.RemoveItems("Lock Pick", 22, AmmoPouch), 0);
    // The 22 come from both storage containers: all 20 from the Backpack and 2 of the 4 in the
    // chest, which leaves 2.
    EXPECT_EQ(inventory.RemoveItems("Lock Pick", 22, Storage), 22);
    EXPECT_EQ(inventory.GetItemCount("Lock Pick"), 2);
    EXPECT_FALSE(inventory.GetItemSlotByName("Lock Pick"));

    // Passing false takes the chest out. The listener fails the test if a change in the chest
    // still reaches the inventory, and its lock picks no longer count.
    inventory.AddContainer(chest, false);
    inventory.ContainerChanged.AddListener([] { FAIL(); });
    chest->RemoveItem("Lock Pick", 1);
    EXPECT_EQ(inventory.GetItemCount("Lock Pick"), 0);
}

TEST_F(InventoryTest, ContainersUsedBeforeCreationAreKept) {
    // The object is inactive, so its inventory is used before it has been created.
    LoadScene(R"({"name": "Mule", "active": false, "components": {"LivingEntity": {},
                  "Inventory": {"m_InitialContainers": [{}]}}})");
    Inventory& inventory = At<Inventory>("Mule");
    inventory.AddItem("Coin", 3, AmmoPouch);
    int changes = 0;
    inventory.GetContainerWithFlags(AmmoPouch)->Changed.AddListener([&](const auto&) { ++changes; });

    At("Mule").SetActive(true);
    // Only 3 of the 5 coins can be given. That they are there, and that the listener hears one
    // change, shows that activation kept the container instead of building a new one.
    EXPECT_EQ(inventory.RemoveItems("Coin", 5, AmmoPouch), 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(InventoryTest, AFailingListenerIsLoggedAndTheChangeStands) {
    LoadPlayer();
    Belongings().ContainerChanged.AddListener([] { throw std::runtime_error("torn seam"); });
    // The exception stays inside the event: the call still succeeds and the error is only logged.
    EXPECT_TRUE(Belongings().AddItem(Make("Key"), Storage));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("torn seam")));
}

TEST_F(InventoryTest, WithoutADatabaseItDisablesItself) {
    // Written before the scene is loaded, so that the inventory finds no database when it starts.
    WriteData("tables/items.json", "{}");
    LoadScene(R"({"name": "Mule", "components": {"LivingEntity": {}, "Inventory": {}}})");
    EXPECT_FALSE(At<Inventory>("Mule").IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No ItemDatabase found")));
}

TEST_F(InventoryTest, EveryItemOfTheGameIsThrownLandsAndCanBeTakenBack) {
    LoadPlayer();
    for (const std::string& name : ItemDatabase::Default()->GetAllItemNames()) {
        SCOPED_TRACE(name);
        const auto item = Make(name);
        // The item was never put in the inventory. With true the drop is refused for that reason;
        // without it the item is thrown all the same.
        EXPECT_FALSE(Belongings().TryDropItem(item, true));
        ASSERT_TRUE(Belongings().TryDropItem(item));
        RunSeconds(3.0f);

        // The first pickup is the right one only because each round takes its item back, which
        // leaves the scene empty for the next.
        const Ref<ItemPickup> pickup = Find::First<ItemPickup>();
        EXPECT_EQ(pickup->ItemInstance(), item);
        // The item has to land at least 0.8 ahead and close to the ground, between -0.05 and 0.45.
        EXPECT_GT(pickup->GetTransform().Position().z, 0.8f);
        EXPECT_NEAR(pickup->GetTransform().Position().y, 0.2f, 0.25f);

        pickup->OnInteractionStart(ThePlayer());
        RunFrames();
        // Removing the same instance proves that it came back, and frees its place for the next
        // item.
        ASSERT_TRUE(Belongings().RemoveItem(item));
    }
}

TEST_F(InventoryTest, BeforeAWallAnItemIsLetFallBehind) {
    // The wall is 1 deep around z = 1, so its near face is at 0.5, too close for a throw.
    LoadPlayer(R"(, {"name": "Wall", "position": [0, 1, 1], "components": {"BoxCollider": {"Size": [4, 4, 1]}}})");
    Belongings().TryDropItem(Make("Pistol"));
    const SceneObject& dropped = Find::First<ItemPickup>()->Object();
    EXPECT_TRUE(Near(dropped.GetTransform().Position(), {0.0f, 1.0f, -0.2f}, 0.1f));
    // Behind the player the item starts at rest, without the speed of a throw.
    EXPECT_TRUE(Near(dropped.Get<RigidBody>()->Velocity(), {}));
}

TEST_F(InventoryTest, DeathScattersTheItemsOnlyWhenAskedTo) {
    for (const bool scatters : {false, true}) {
        LoadPlayer("", scatters ? R"("Inventory": {"m_DropItemsOnDeath": true})" : "");
        Belongings().AddItem("Coin", 7, Storage);
        Belongings().AddItem("Pistol", 1, Hotbar);
        ThePlayer().Death.Send();
        EXPECT_EQ(Belongings().GetItemCount("Coin"), scatters ? 0 : 7);
        // Seven coins are one stack and make one pickup, the pistol the other.
        EXPECT_EQ(Find::All<ItemPickup>().size(), scatters ? 2u : 0u);
    }
}

}  // namespace
}  // namespace hg

/*
 * Checks how pickups reach the inventory, by a key press or by touch, and how a spawner lays them
 * out. The pickup tests load a player, one pickup and a message feed, press the interact input for
 * a given time, and compare the inventory, the pickups left in the scene and the lines in the
 * feed. The spawner tests load a box alone and look at what lies about after each request, so the
 * time that passes between requests is part of what they check.
 */
#include "ItemTest.h"
#include "engine/ui/Label.h"
#include "framework/items/BoxSpawner.h"

namespace hg {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class PickupTest : public ItemTest {
protected:
    /// One pickup before the player's eyes, and a feed of messages.
    void LoadPickup(std::string_view file, std::string_view fields = "") {
        // The text opens with a comma because it follows the player in LoadPlayer's list. It goes
        // there as an argument and not as a format, so its single braces are left alone. A
        // kinematic body does not fall, which keeps the pickup at eye height.
        LoadPlayer(fmt::format(R"(,
            {{"name": "Pickup", "template": "templates/pickups/{}.json", "position": [0, 1.6, 1],
              "components": {{"RigidBody": {{"IsKinematic": true}}, "ItemPickup": {{{}}}}}}},
            {{"name": "Feed",
              "components": {{"Element": {{}}, "MessageDisplayer": {{"m_MessageTemplate": "Feed/Line"}}}},
              "children": [{{"name": "Line", "components": {{"Element": {{}}, "Label": {{}},
                                                            "ElementGroup": {{}}, "LayoutItem": {{}}}}}}]}})",
                               file, fields));
    }

    // Lets go at the end, so that the next call is a new press and not a longer one.
    void Interact(float seconds = FrameSeconds) {
        ThePlayer().WantsToInteract.Set(true);
        RunSeconds(seconds);
        ThePlayer().WantsToInteract.Set(false);
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> lines;
        for (const Ref<Label>& label : At("Feed").GetAllInChildren<Label>())
            lines.push_back(label->Text());
        return lines;
    }

    void LoadSpawner(std::string_view fields) {
        LoadScene(fmt::format(R"({{"name": "Box", "position": [5, 0, 0], "components": {{
            "BoxCollider": {{"IsTrigger": true}}, "Vexmark::ItemSpawner": {{{}, "m_ItemsToSpawn": [
                {{"ItemPickup": "templates/pickups/coin.json", "Amount": 2}},
                {{"ItemPickup": "templates/pickups/key.json", "Amount": 2}},
                {{"ItemPickup": "templates/pickups/pistol.json", "Amount": 1}}]}}}}}})",
                              fields));
        RunFrames(2);
    }

    /// What lies about some seconds after a request.
    std::vector<std::string> Request(int count, float seconds) {
        At<Vexmark::ItemSpawner>("Box").SpawnItems(count);
        RunSeconds(seconds);
        std::vector<std::string> names;
        // Looks through the whole scene, so pickups from earlier requests count too if they are
        // still there.
        for (const Ref<ItemPickup>& pickup : Find::All<ItemPickup>())
            names.push_back(pickup->ItemInstance()->Name());
        return names;
    }
};

TEST_F(PickupTest, WhatDoesNotFitStaysAndTheMessagesSaySo) {
    LoadPickup("coin", R"("m_ItemCount": 5)");
    Belongings().AddItem("Coin", 97, Storage);
    Interact();
    Interact();
    // With 97 coins there is room for 2 of the 5, so 3 stay. The second press finds no room at all
    // and only adds the red message.
    EXPECT_EQ(At<ItemPickup>("Pickup").InteractionText(), "COIN x 3");

    Belongings().RemoveItems("Coin", 10, Storage);
    Interact();
    EXPECT_EQ(Belongings().GetItemCount("Coin"), 92);
    EXPECT_FALSE(Find::First<ItemPickup>());
    EXPECT_THAT(Messages(),
                ElementsAre(AllOf(HasSubstr("#F99921"), EndsWith("X 2")), HasSubstr("#FF0000"), EndsWith("X 3")));
}

TEST_F(PickupTest, ItIsTakenOnceHoweverOftenItIsAskedInAFrame) {
    LoadPickup("coin");
    ItemPickup& pickup = At<ItemPickup>("Pickup");
    pickup.OnInteractionStart(ThePlayer());
    // No frame runs between the two calls, so both reach the same pickup. Taking it twice would
    // give 6 coins.
    pickup.OnInteractionStart(ThePlayer());
    EXPECT_EQ(Belongings().GetItemCount("Coin"), 3);
}

TEST_F(PickupTest, AnUnknownItemIsReportedAndStays) {
    LoadPickup("key", R"("m_Item": "Bow")");
    Interact();
    EXPECT_TRUE(Find::First<ItemPickup>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Item Instance is null, can't pick up anything."));
}

TEST_F(PickupTest, ASwapNeedsTheWholeTimeInOneGoAndIsSilent) {
    LoadPickup("rifle");
    // Adds pistols until the hotbar refuses one, which leaves no free place for the rifle.
    while (Belongings().AddItem(Make("Pistol"), Hotbar)) {
    }
    ThePlayer().EquippedItem.Set(Belongings().GetItemSlotByName("Pistol")->Item());
    std::vector<std::string> swapped;
    ThePlayer().SwapItems.SetTryer([&](const std::shared_ptr<SaveableItem>& item) {
        swapped.push_back(item->Name());
        return true;
    });
    At<ItemPickup>("Pickup").SetNeedToSwap(true);

    // Neither short press is long enough, and the second does not carry on from the first. One
    // press of a full second is.
    Interact(0.4f);
    Interact(0.4f);
    EXPECT_TRUE(swapped.empty());
    Interact(1.0f);
    EXPECT_THAT(swapped, ElementsAre("Assault Rifle"));
    EXPECT_FALSE(Find::First<ItemPickup>());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PickupTest, OneWithATriggerIsTakenByWalkingIntoIt) {
    LoadPlayer(R"(, {"name": "Pickup", "template": "templates/pickups/key.json", "position": [0, 0, 3], "layer": "Zone",
                     "components": {"ItemPickup": {"m_PickUpMethod": "TriggerBased"}}})");
    EXPECT_FALSE(At<ItemPickup>("Pickup").InteractionEnabled());
    // Standing still for a while shows that the key is not taken from a distance.
    RunSeconds(0.5f);
    EXPECT_EQ(Belongings().GetItemCount("Key"), 0);
    ThePlayer().MoveInput.Set({0.0f, 1.0f});
    RunSeconds(2.0f);
    EXPECT_EQ(Belongings().GetItemCount("Key"), 1);
}

TEST_F(PickupTest, ASpawnerCountsPickupsInOrderAndRestsBetweenRequests) {
    LoadSpawner(R"("m_SpawnType": "InOrder")");
    // Nine are asked for and three come: both coins, then the first key, so an entry's Amount is
    // used up before the next entry has its turn. The single coin at the end shows that the
    // earlier three are gone by then.
    EXPECT_THAT(Request(9, 5.0f), ElementsAre("Coin", "Coin", "Key"));
    EXPECT_EQ(Request(9, 5.5f).size(), 3u);
    EXPECT_THAT(Request(1, 6.0f), ElementsAre("Coin"));
}

TEST_F(PickupTest, ARandomSpawnerDrawsEachEntryOnceAndAOneTimeSpawnerNeverAgain) {
    LoadSpawner(R"("m_SpawnType": "Random", "OneTimeSpawn": true)");
    // Coin and Key have an Amount of 2, yet each comes once.
    EXPECT_THAT(Request(9, 11.0f), UnorderedElementsAre("Coin", "Key", "Pistol"));
    EXPECT_TRUE(Request(9, 6.0f).empty());
}

}  // namespace
}  // namespace hg

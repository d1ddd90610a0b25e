/*
 * Checks how the player's bags, held item and inventory screen behave in a small scene built from
 * JSON. The record tests fill slots by hand, save, spoil the bags or the file and then load, so
 * that what they compare must have come through the file and not from memory. The pickup test
 * counts the events that one interaction sends, with and without room in the backpack. The screen
 * test works on the pause state that the inventory shares with other screens. Each fixture loads
 * Camp and lets three frames pass before a test touches a component.
 */
#include "engine/storage/SaveStore.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"
#include "support/GameTest.h"
#include "world/player/PlayerActionSystem.h"
#include "world/player/PlayerSystemCore.h"

namespace hg {
namespace {

using enum ItemContainerFlags;
using Item = std::shared_ptr<SaveableItem>;

/// The forest's player, with his bags, his hands and the inventory screen, and nothing else of the level.
constexpr std::string_view Camp = R"(
    {"name": "Services", "components": {"GameCoreController": {}, "DataHandler": {}, "PlayerActionSystem": {},
        "PoolingManager": {}}},
    {"name": "Ground", "position": [0, -0.5, 0], "layer": "Ground", "components": {"BoxCollider": {"Size": [40, 1, 40]}}},
    {"name": "Screens", "components": {"Canvas": {}}, "children": [
        {"name": "Inventory", "template": "templates/screens/inventory.json"}]},
    {"name": "Player", "template": "templates/player/player.json", "components": {"PlayerSystemCore": {
        "InventoryItemsParent": "/Screens/Inventory/Panel/Rows",
        "InventoryItemTemplate": "/Screens/Inventory/Panel/Rows/Row",
        "InventoryViewGroup": "/Screens/Inventory", "_playerCamera": "./Root/Look/Camera"}}})";

class InventoryRecordTest : public GameTest {
protected:
    void SetUp() override {
        // Saving is switched on before the scene loads, so that it already holds when the
        // components start.
        DataHandler::EnabledSaving = true;
        LoadScene(Camp);
        RunFrames(3);
    }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static Inventory& Bags() { return *ThePlayer().GetInventory(); }
    // Containers and slots are counted from 0, in the numbers the save keys use: slot 20 of
    // container 1 is kept under Inventory_1_20.
    static ItemSlot& SlotAt(int container, int slot) { return (*Bags().Containers().at(container))[slot]; }

    // Makes a new item from its database entry and puts it in the slot in place of whatever was
    // there. The returned pointer is the object in the slot itself, so a test can change or equip
    // that very item.
    static Item Put(int container, int slot, std::string_view name, int count = 1) {
        const auto item = std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(name), count);
        SlotAt(container, slot).SetItem(item);
        return item;
    }

    // Replaces the current value and carries the default over, so a Pistol whose Ammo is set to 3
    // holds {3, 8}. The item must have the property, since the result of the lookup is
    // dereferenced unchecked.
    static void SetCurrent(const Item& item, std::string_view property, float value) {
        ItemProperty::Value& held = *item->GetProperty(property);
        held.SetValue({value, held.Val().Default()});
    }

    static ItemProperty::Float ValueOf(int container, int slot, std::string_view property) {
        return SlotAt(container, slot).Item()->GetProperty(property)->Val();
    }

    /// A new slot of the game as it now is, once every part of it has been written.
    SaveSlot Save() {
        At<DataHandler>("Services").Autosave();
        // The record is written over several frames, so the slot is handed out after they have
        // run.
        RunFrames(10);
        return At<DataHandler>("Services").Current.value();
    }

    void Load(const SaveSlot& slot) {
        // The task is kept in a local while the frames run, and is asked twice: unfinished right
        // after the call, finished ten frames later.
        const Task<> loading = At<PlayerSystemCore>("Player").Load(slot);
        EXPECT_FALSE(loading.IsDone()) << "the bags are filled over several frames";
        RunFrames(10);
        EXPECT_TRUE(loading.IsDone());
    }
};

TEST_F(InventoryRecordTest, EveryCarriedItemComesBackWithItsOwnValuesAndTheSameOneIsHeld) {
    constexpr int Holster = 0;
    constexpr int Backpack = 1;
    SetCurrent(Put(Holster, 0, "Pistol"), "Ammo", 3.0f);
    // Two guns of one name with 3 and 5 rounds: the name alone cannot tell which of them was in
    // his hands.
    const Item second = Put(Holster, 1, "Pistol");
    SetCurrent(second, "Ammo", 5.0f);
    SetCurrent(Put(Holster, 2, "Assault Rifle"), "FireMode", 2.0f);
    Put(Backpack, 20, "Rifle Ammo", 150);
    ThePlayer().EquipItem.Try(second, true);
    RunFrames(3);
    const SaveSlot slot = Save();

    // What the file keeps for the held item is read by name, as ever.
    EXPECT_EQ(SaveStore::Load<std::string>("CurrentItemName", slot.PlayerFilePath()), "Pistol");
    EXPECT_EQ(SaveStore::Load<int>("CurrentItemAmmo", slot.PlayerFilePath()), 5);
    EXPECT_EQ(SaveStore::Load<int>("Inventory_1_20_Count", slot.PlayerFilePath()), 150);

    // Since the save: a full stack in an empty slot, a gun spent and another dropped, and empty hands.
    Put(Backpack, 3, "Coin", 99);
    SetCurrent(SlotAt(Holster, 0).Item(), "Ammo", 0.0f);
    SlotAt(Holster, 2).SetItem(nullptr);
    ThePlayer().EquipItem.Try(nullptr, true);
    RunFrames(3);
    Load(slot);

    // Loading has to empty slots that the file does not fill, not merely write those that it does.
    EXPECT_FALSE(SlotAt(Backpack, 3).HasItem());
    EXPECT_EQ(Bags().GetItemCount("Coin"), 0);
    EXPECT_EQ(SlotAt(Backpack, 20).Item()->CurrentStackSize(), 150);
    EXPECT_EQ(ValueOf(Holster, 0, "Ammo").Current(), 3.0f);
    EXPECT_EQ(ValueOf(Holster, 1, "Ammo").Current(), 5.0f);
    // SetCurrent left the default of 8 alone, so getting 5 here would mean that the two halves of
    // the value were mixed up.
    EXPECT_EQ(ValueOf(Holster, 1, "Ammo").Default(), 8.0f);
    EXPECT_EQ(ValueOf(Holster, 2, "FireMode").Current(), 2.0f);
    EXPECT_EQ(ValueOf(Holster, 2, "FireMode").Default(), 8.0f);
    // Compares pointers: the item in his hands must be the object in the bag, not an equal copy,
    // or shots would not reach the ammo in the slot.
    EXPECT_EQ(ThePlayer().EquippedItem.Get(), SlotAt(Holster, 1).Item());
}

TEST_F(InventoryRecordTest, EmptyHandsStayEmptyAndWhatTheGameDoesNotKnowIsSkippedWithAWarning) {
    Put(0, 0, "Pistol");
    Put(1, 0, "Coin", 7);
    ThePlayer().EquipItem.Try(nullptr, true);
    RunFrames(3);
    const SaveSlot slot = Save();
    // Empty hands are recorded by leaving the key out, so loading must cope with its absence.
    EXPECT_FALSE(SaveStore::HasKey("CurrentItemName", slot.PlayerFilePath()));

    // A file from another version of the game: an item that is gone, and a slot that the bag no longer has.
    const SaveSlot::Path file = slot.PlayerFilePath();
    SaveStore::Save("Inventory_1_1_Name", std::string("Moonstone"), file);
    SaveStore::Save("Inventory_1_1_Count", 1, file);
    // A count of 9 brings slot 8 within the range the file claims, so that the loader gets as far
    // as the Pistol written for it below.
    SaveStore::Save("InvContainerSlots_0", 9, file);
    SaveStore::Save("Inventory_0_8_Name", std::string("Pistol"), file);
    SaveStore::Save("Inventory_0_8_Count", 1, file);
    Load(slot);

    // One Pistol from slot 0; the one for slot 8 must not turn up in some other slot, which would
    // make it 2.
    EXPECT_EQ(Bags().GetItemCount("Pistol"), 1);
    EXPECT_EQ(Bags().GetItemCount("Coin"), 7);
    EXPECT_EQ(ThePlayer().EquippedItem.Get(), nullptr);
    EXPECT_THAT(Logged().Warnings(), testing::Contains(testing::HasSubstr("Moonstone")));
    EXPECT_THAT(Logged().Warnings(), testing::Contains(testing::HasSubstr("slot 8 of container 0")));
}

/// The same player, before whose eyes lies the protective suit; the game does not save.
class SuitPickupTest : public GameTest {
protected:
    void SetUp() override {
        // The doubled braces are literal ones for fmt. Camp is passed as an argument, so its own
        // braces are not read as placeholders. The suit is kinematic so that it stays at eye
        // height and does not fall out of reach.
        LoadScene(fmt::format(R"({}, {{"name": "Suit", "template": "templates/pickups/protective_suit.json",
            "position": [0, 1.6, 1], "components": {{"RigidBody": {{"IsKinematic": true}}}}}})",
                              Camp));
        RunFrames(3);
        // The listeners are added after the first frames, so the records hold what happens from
        // here on.
        At<PlayerActionSystem>("Services")
            .OnItemAdded.AddListener(
                [this](const Ref<const ItemData>& item, ItemSourceType) { added.push_back(item->Name()); });
        At<Player>("Player").ChangeArms.AddListener([this] { ++armChanges; });
    }

    // The wish is held for two frames and then released for two, so that a second call is a new
    // press and not the first one still held.
    void Interact() {
        At<Player>("Player").WantsToInteract.Set(true);
        RunFrames(2);
        At<Player>("Player").WantsToInteract.Set(false);
        RunFrames(2);
    }

    std::vector<std::string> added;
    int armChanges = 0;
};

TEST_F(SuitPickupTest, OnlyASuitThatIsTakenCountsAsAddedAndChangesTheArms) {
    Inventory& bags = *At<Player>("Player").GetInventory();
    const Ref<ItemContainer> backpack = bags.GetContainerWithFlags(Storage);
    // Each storage slot gets a full stack of another item, so the suit finds neither an empty slot
    // nor a stack to join.
    for (int slot = 0; slot < backpack->Count(); ++slot)
        (*backpack)[slot].SetItem(std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData("Coin"), 99));
    Interact();
    EXPECT_THAT(added, testing::IsEmpty());
    EXPECT_EQ(armChanges, 0);
    // The space at the end belongs to the item's name in the data; without it the lookup would ask
    // for another item.
    EXPECT_EQ(bags.GetItemCount("Protective suit "), 0);

    (*backpack)[7].SetItem(nullptr);
    // The same suit is tried again, which also shows that the refused attempt left it lying there.
    Interact();
    EXPECT_THAT(added, testing::ElementsAre("Protective suit "));
    EXPECT_EQ(armChanges, 1);
    EXPECT_EQ(bags.GetItemCount("Protective suit "), 1);
}

class InventoryScreenTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(Camp);
        RunFrames(3);
    }
};

// The first half shows that opening pauses the game and closing resumes it, which is why opening
// must be refused when the pause belongs to somebody else.
TEST_F(InventoryScreenTest, TheBagsDoNotOpenOverAnotherScreenThatPausedTheGame) {
    PlayerSystemCore& core = At<PlayerSystemCore>("Player");
    core.SetVisibleInventory(true);
    EXPECT_TRUE(GameConroller::IsPaused());
    core.SetVisibleInventory(false);
    EXPECT_FALSE(GameConroller::IsPaused());

    // Closing them there would set the game running beneath that screen.
    GameCoreController::SetPause(true);
    core.SetVisibleInventory(true);
    // An alpha of 0 means that the screen stayed hidden. The pause alone would prove nothing, as
    // it was on before the call.
    EXPECT_EQ(At<ElementGroup>("Screens/Inventory").Alpha(), 0.0f);
    EXPECT_TRUE(GameConroller::IsPaused());
}

}  // namespace
}  // namespace hg

/*
 * Checks item definitions, stacks, properties, containers, generators and first-person records as
 * plain data, without loading a scene. The fixture writes a small items table of its own, and the
 * limits in the tests come from that JSON. Items made from it are put into local slots and
 * containers, and changes to a stack or a property are followed through the slot to the Changed
 * events.
 */
#include "ItemTest.h"
#include "engine/data/Json.h"
#include "engine/data/Type.h"
#include "framework/items/FPItemDatabase.h"

#include <set>

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ItemModelTest : public ItemTest {
protected:
    ItemModelTest() {
        // "Gun" is defined twice, and only the first has properties and descriptions. Its second
        // description asks for a property {1} that it does not have. "Nail" stacks up to 30, and
        // "Nothing" has no items to choose from.
        WriteData("tables/items.json", R"({"type": "ItemDatabase", "m_Categories": [
            {"m_Name": "Guns", "m_Items": [
                {"m_Name": "Gun", "m_Properties": [{"m_Name": "Ammo", "m_Float": {"m_Current": 7, "m_Default": 8}}],
                 "m_Descriptions": [{"Description": "Holds {0}"}, {"Description": "Weighs {1}"}]}]},
            {"m_Name": "Stuff", "m_Items": [{"m_Name": "Nail", "m_StackSize": 30}, {"m_Name": "Gun"}]},
            {"m_Name": "Nothing"}]})");
    }

    template <class T>
    static void Read(T& record, std::string_view json) {
        // Only fills the fields; a test that needs an item connected to its definition calls
        // OnDeserialization itself.
        Codec<T>::Read(record, ParseJson(json), {});
    }

    /// The stack in each slot.
    static std::vector<int> Stacks(const ItemContainer& container) {
        std::vector<int> stacks;
        for (const auto& slot : container)
            stacks.push_back(slot->HasItem() ? slot->Item()->CurrentStackSize() : 0);
        return stacks;
    }
};

TEST_F(ItemModelTest, TheFirstDefinitionOfANameIsTheOneFound) {
    const ItemDatabase& database = *ItemDatabase::Default();
    EXPECT_EQ(database.GetItemData("Gun")->Category(), "Guns");
    // Names are compared with their case.
    EXPECT_FALSE(database.GetItemData("gun"));
    EXPECT_THAT(database.GetAllItemNamesFull(), ElementsAre("Guns/Gun", "Stuff/Nail", "Stuff/Gun"));
}

TEST_F(ItemModelTest, StacksStayWithinTheirBounds) {
    EXPECT_EQ(Make("Nail", 0)->CurrentStackSize(), 1);
    EXPECT_EQ(Make("Nail", 50)->CurrentStackSize(), 30);

    ItemSlot slot;
    slot.SetItem(Make("Gun"));
    // A gun does not stack, so nothing is added; a stack of 28 nails has room for 2 of the 5.
    EXPECT_EQ(slot.AddToStack(5), 0);
    slot.SetItem(Make("Nail", 28));
    EXPECT_EQ(slot.AddToStack(5), 2);

    int changes = 0;
    slot.Changed.AddListener([&](const Ref<ItemSlot>&) { ++changes; });
    EXPECT_EQ(slot.RemoveFromStack(25), 25);
    // One removal is announced twice, so a listener must not take the number of events for the
    // number of changes.
    EXPECT_EQ(changes, 2);
    // Only 5 of the 30 are left, so 5 is returned instead of 7 and the slot becomes empty.
    EXPECT_EQ(slot.RemoveFromStack(7), 5);
    EXPECT_FALSE(slot.HasItem());
}

TEST_F(ItemModelTest, APropertyBelongsToOneItemAndReportsOnlyThroughItsPresentSlot) {
    ItemContainer rack("Rack", 2, nullptr, Hotbar);
    const auto gun = Make("Gun");
    rack.AddItem(Make("Gun"));
    rack.AddItem(gun);
    std::vector<Ref<ItemSlot>> changed;
    rack.Changed.AddListener([&](const Ref<ItemSlot>& slot) { changed.push_back(slot); });

    // 7 - 9 would be -2, which is held at the lower bound of 0.
    gun->GetProperty("Ammo")->AdjustValue(-9.0f, 0.0f, 8.0f);
    EXPECT_THAT(changed, ElementsAre(Ref<ItemSlot>(rack[1])));
    EXPECT_EQ(gun->GetDescription(0), "Holds 0");
    // The other gun and a newly made one still hold 7, so each item has a property of its own and
    // the definition is not touched.
    EXPECT_EQ(rack[0].Item()->GetDescription(0), "Holds 7");
    EXPECT_EQ(Make("Gun")->GetDescription(0), "Holds 7");

    rack.RemoveItem(gun);
    changed.clear();
    gun->GetProperty("Ammo")->SetValue({1.0f, 8.0f});
    // Once the gun has left the rack, its changes no longer reach the slot it was in.
    EXPECT_TRUE(changed.empty());

    // Index 2 is past the two descriptions and index 1 has a placeholder without a property. Both
    // give an empty text, and together they log one error.
    EXPECT_EQ(gun->GetDescription(2), "");
    EXPECT_EQ(gun->GetDescription(1), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The item name is: Gun")));
}

TEST_F(ItemModelTest, AnItemReadBackIsConnectedOnlyIfItIsKnown) {
    SaveableItem item;
    Read(item, R"({"m_Name": "Gun", "m_Properties": [{"m_Name": "Ammo"}]})");
    // Looks the definition up by name and links the properties to the item; only then does a
    // change to "Ammo" reach PropertyChanged.
    item.OnDeserialization();
    int changes = 0;
    item.PropertyChanged.AddListener([&](const auto&) { ++changes; });
    item.GetProperty("Ammo")->AdjustValue(-1.0f, 0.0f, 8.0f);
    EXPECT_EQ(changes, 1);

    Read(item, R"({"m_Name": "Bow"})");
    item.OnDeserialization();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No item with the name Bow was found")));
}

TEST_F(ItemModelTest, AContainerTakesOneStackOfANameButAnyNumberOfSingleItems) {
    ItemContainer pouch("Pouch", 4, nullptr, AmmoPouch);
    pouch[2].SetItem(Make("Nail", 25));
    // The limit of 30 applies to the name over the whole container: 25 are there, so 5 more fit.
    // They go to the free slot 0 and do not top up slot 2.
    EXPECT_EQ(pouch.AddItem("Nail", 10), 5);
    EXPECT_EQ(pouch.AddItem("Nail", 10), 0);
    EXPECT_FALSE(pouch.AddItem(Make("Nail", 2)));
    EXPECT_THAT(Stacks(pouch), ElementsAre(5, 0, 25, 0));

    pouch.SetSelectedSlot(9);
    // A single nail is accepted beyond that limit. After a selection past the end it lands in the
    // last slot, although slot 1 is free too.
    EXPECT_TRUE(pouch.AddItem(Make("Nail")));
    EXPECT_THAT(Stacks(pouch), ElementsAre(5, 0, 25, 1));
    EXPECT_TRUE(pouch.AddItem(Make("Gun")));
    // The first gun took slot 1, the last free one.
    EXPECT_FALSE(pouch.AddItem(Make("Gun")));

    EXPECT_EQ(pouch.RemoveItem("Nail", 8), 8);
    // Removal goes through the slots in order: 5 from slot 0 and the other 3 from slot 2, which
    // leaves 22.
    EXPECT_THAT(Stacks(pouch), ElementsAre(0, 1, 22, 1));
}

TEST_F(ItemModelTest, AContainerAsksForBothCategoryAndProperties) {
    struct Case {
        std::vector<std::string> Categories;
        std::vector<std::string> Properties;
        int Added = 0;
    };
    // One matching category is enough, but every listed property is needed. The first case passes
    // through "Guns", the second fails on the category, and the third has no category limit but
    // asks for a "FireMode" the gun lacks.
    for (const Case& each :
         {Case{{"Stuff", "Guns"}, {"Ammo"}, 1}, Case{{"Stuff"}, {"Ammo"}, 0}, Case{{}, {"Ammo", "FireMode"}, 0}}) {
        ItemContainer rack("Rack", 2, nullptr, Hotbar, each.Categories, each.Properties);
        EXPECT_EQ(rack.AddItem("Gun", 1), each.Added);
        EXPECT_EQ(rack.AddItem(Make("Gun")), each.Added > 0);
    }
}

TEST_F(ItemModelTest, GeneratorsFillTheirSlotsPastTheContainersRules) {
    ContainerGenerator generator;
    // Each generator fills the slot of its own index, and the sixth has none among five. The valid
    // category would bar nails and guns, yet they are placed.
    Read(generator, R"({"m_Size": 5, "m_ValidCategories": ["Nothing"], "m_ItemGenerators": [
        {"m_Method": "CustomItem", "m_Item": "Nail", "m_CountMin": 2, "m_CountMax": 4},
        {"m_Method": "Empty"}, {"m_Category": "Guns"}, {"m_Category": "Nothing"},
        {"m_Method": "CustomItem", "m_Item": "Bow"}, {"m_Category": "Guns"}]})");

    std::set<int> counts;
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> stacks = Stacks(*generator.GenerateContainer(nullptr));
        // Slot 0 varies, slot 1 is left empty on purpose and slot 2 gets the only item of "Guns".
        // The last two stay empty because their category has no items and their item is unknown.
        ASSERT_THAT(stacks, ElementsAre(testing::_, 0, 1, 0, 0));
        counts.insert(stacks.front());
    }
    // Both ends of the range can occur. If the three counts are equally likely, fifty rounds miss
    // one of them about five times in a billion.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
}

TEST_F(ItemModelTest, WhatHasNoFirstPersonRecordIsBareHands) {
    WriteData("held.json", R"({"type": "FPItemDatabase", "m_FPUnarmed": {"m_Name": "Hands"}, "m_FPItems": [
        {"m_Name": "Gun", "m_EquipmentSkins": [{}, {"FPMaterials": [null]}]}, {"m_Name": "Gun"}, {}]})");
    const FPItemDatabase& database = *Resources::Load<FPItemDatabase>("held.json");
    // The last record has no name either, but an empty name still means the bare hands.
    EXPECT_EQ(database.GetFPItemData("").Name(), "Hands");
    EXPECT_EQ(database.GetFPItemData("Nail").GetEquipmentSkin(0), nullptr);
    // An index past the end gives the last skin, the one with a material, and the first of the two
    // "Gun" records is used.
    EXPECT_EQ(database.GetFPItemData("Gun").GetEquipmentSkin(5)->FPMaterials.size(), 1u);
}

}  // namespace
}  // namespace hg

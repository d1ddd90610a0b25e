/*
 * Checks what lets a player start healing, when a kit is spent, and how a suit and a cure change
 * radiation. The healing tests share a setup that loads the scene anew, so that no item or health
 * carries over from one case to the next. They start the Healing activity, end it in some way, and
 * read the result from the inventory and the held item.
 */
#include "ItemTest.h"

namespace hg {
namespace {

class MedicineTest : public ItemTest {
protected:
    /// A hurt player with two kits and a pistol in hand. The hands take whatever they are given.
    void Prepare() {
        LoadPlayer();
        Player& player = ThePlayer();
        // Answers the request in place of equipment, which this player lacks, so that EquippedItem
        // tells the tests what is in hand.
        player.EquipItem.SetTryer([&player](const std::shared_ptr<SaveableItem>& item, bool) {
            player.EquippedItem.Set(item);
            return true;
        });
        for (const std::string_view name : {"Key", "First Aid Kit", "First Aid Kit"})
            Belongings().AddItem(Make(name), Storage);
        Belongings().AddItem("Pistol", 1, Hotbar);
        Hold("Pistol");
        player.Health.Set(60.0f);
    }

    // Static, so that the lambdas without captures below can call it and still convert to plain
    // function pointers. The item must already be in the inventory.
    static void Hold(std::string_view name) {
        ThePlayer().EquipItem.Try(Belongings().GetItemSlotByName(name)->Item(), false);
    }
};

TEST_F(MedicineTest, HealingStartsOnlyWhenItCanHelp) {
    Prepare();
    Player& player = ThePlayer();
    player.Radiation.Set(40.0f);
    EXPECT_FALSE(player.Healing.TryStart());
    player.Radiation.Set(30.0f);
    player.Run.ForceStart();
    EXPECT_FALSE(player.Healing.TryStart());
    player.Run.ForceStop();

    player.Reload.ForceStart();
    EXPECT_TRUE(player.Healing.TryStart());
    EXPECT_FALSE(player.Reload.Active());
    EXPECT_EQ(player.EquippedItem.Get()->Name(), "First Aid Kit");
    player.Healing.ForceStop();

    // The stop above used up one kit and this removes the other, so the only one left is in the
    // chest, which does not count.
    Belongings().RemoveItems("First Aid Kit", 1, Storage);
    const auto chest = std::make_shared<ItemContainer>("Chest", 1, nullptr, Storage);
    chest->AddItem("First Aid Kit", 1);
    Belongings().AddContainer(chest, true);
    EXPECT_FALSE(player.Healing.TryStart());
}

TEST_F(MedicineTest, AKitIsUsedUpWhenItFinishesOrHasHealed) {
    struct Case {
        const char* Name;
        void (*End)();
        bool Heals;
        int KitsLeft;
        const char* Held;
    };
    const auto finish = [] { ThePlayer().Healing.ForceStop(); };
    const auto takeKey = [] { Hold("Key"); };
    const auto die = [] { ThePlayer().Death.Send(); };
    for (const Case& each :
         {Case{"finished", finish, true, 1, "Pistol"}, Case{"put away early", takeKey, false, 2, "Key"},
          Case{"put away late", takeKey, true, 1, "Key"}, Case{"died early", die, false, 2, "Pistol"},
          Case{"died late", die, true, 1, "Pistol"}}) {
        SCOPED_TRACE(each.Name);
        Prepare();
        ASSERT_TRUE(ThePlayer().Healing.TryStart());
        // Health starts at 60. When healing is cut off, the kit is spent only if health has risen
        // by then.
        ThePlayer().ChangeHealth.Try({.Delta = each.Heals ? 20.0f : -20.0f});
        each.End();

        EXPECT_FALSE(ThePlayer().Healing.Active());
        EXPECT_EQ(Belongings().GetItemCount("First Aid Kit"), each.KitsLeft);
        EXPECT_EQ(Belongings().GetItemCount("Key"), 1);
        EXPECT_EQ(ThePlayer().EquippedItem.Get()->Name(), each.Held);
    }
}

TEST_F(MedicineTest, TheSuitCutsDosesButNotCures) {
    LoadPlayer();
    Player& player = ThePlayer();
    player.ChangeRadiation.Try({20.0f});
    Belongings().AddItem("Protective suit ", 1, Storage);
    player.ChangeRadiation.Try({20.0f});
    // The first dose counts in full; the suit, merely stored, lets 3 of the next 20 through, which
    // makes 23.
    EXPECT_FLOAT_EQ(player.Radiation.Get(), 23.0f);
    EXPECT_FLOAT_EQ(player.Health.Get(), 77.0f);

    // Each cure takes off 15 despite the suit: 23 falls to 8, and 8 stops at 0 instead of going to
    // -7.
    for (const float expected : {8.0f, 0.0f}) {
        Belongings().AddItem("Antiradin", 1, Storage);
        EXPECT_TRUE(player.AntiradUse.TryStart());
        player.AntiradUse.ForceStop();
        EXPECT_FLOAT_EQ(player.Radiation.Get(), expected);
    }
}

}  // namespace
}  // namespace hg

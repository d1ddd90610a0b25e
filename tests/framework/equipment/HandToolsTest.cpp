/*
 * Plays the fists, an axe, a torch, a compass and a healing kit through the player's attempts in a
 * small scene. Loading writes the equipment files and two databases that tie items to them by
 * name, then builds the player; items for the hand go into the holster, and the kit goes into the
 * backpack. The tests then step time to just before and just after a deadline, and read either the
 * damage recorded by a target or the inner state of the component.
 */
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/ComponentType.h"
#include "framework/core/game/WorldLinks.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/melee/Unarmed.h"
#include "framework/equipment/tools/Compass.h"
#include "framework/equipment/tools/Flashlight.h"
#include "framework/equipment/tools/HealingItem.h"
#include "framework/items/FPItemDatabase.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "support/GameTest.h"
#include "support/HitTarget.h"
#include "support/PlayerObject.h"

namespace hg {
namespace {

/// A player whose eye is 1.65 m up and looks along +Z, with fists, an axe, a torch and a compass of its own.
class HandToolsTest : public GameTest {
protected:
    HandToolsTest() { ComponentTypes::Register<HitTarget>(); }

    // Builds everything anew, so a test may call it again for a fresh player. The extra objects
    // follow the player in the same list, which is why a comma is added only when there are some.
    void Load(std::string_view moreObjects = "") {
        WriteData("test/fists.json", R"({"components": {"Unarmed": {
            "m_PunchingSettings": {"HitMask": ["Default"], "DamagePerHit": 5}},
            "EquipmentAnimation": {"m_Clips": {"m_Controller": "animation/arms.json"}}}})");
        // The two swings differ in damage so that a test can tell from the hit which one was
        // played. A swing may follow after 0.5 s, and a rest of more than 1 s goes back to the
        // first.
        WriteData("test/axe.json", R"({"components": {"MeleeWeapon": {
            "m_MeleeWeaponSettings": {"HitMask": ["Default"], "ResetSwingsIfNotUsed": true, "ResetSwingsDelay": 1},
            "m_SwingSelection": "Sequence",
            "m_Swings": [{"Name": "Chop", "Cooldown": 0.5, "DamagePerHit": 20},
                         {"Name": "Sweep", "Cooldown": 0.5, "DamagePerHit": 30}]},
            "EquipmentAnimation": {"m_Clips": {"m_Controller": "animation/arms.json"}}}})");
        WriteData("test/torch.json", R"({"components": {"Flashlight": {},
            "EquipmentAnimation": {"m_Clips": {"m_Controller": "animation/arms.json"}}}})");
        WriteData("test/compass.json", R"({"components": {"Compass": {
            "m_CompassRoseBoneName": "ItemRoot", "m_CompassRoseRotationAxis": [0, 0, 1]},
            "EquipmentAnimation": {"m_Clips": {"m_Controller": "animation/arms.json"}}}})");
        // Equal lower and upper amounts make the healing exactly 50. The delay of 2 is divided by
        // the animation speed of 2, so health arrives after 1 s.
        WriteData("test/kit.json", R"({"components": {"HealingItem": {
            "m_HealingSettings": {"UseAnimSpeed": 2, "GiveHealthDelay": 2, "MinHealingAmount": 50,
                                  "MaxHealingAmount": 50}},
            "EquipmentAnimation": {"m_Clips": {"m_Controller": "animation/arms.json"}}}})");
        WriteData("test/items.json", R"({"type": "ItemDatabase", "m_Categories": [
            {"m_Name": "Handgun", "m_Items": [{"m_Name": "Axe"}, {"m_Name": "Torch"}, {"m_Name": "Compass"},
                                              {"m_Name": "Kit"}]}]})");
        // Each name must match one in the item database above, since the name is the only link
        // between an item and its equipment file.
        WriteData("test/hands.json", R"({"type": "FPItemDatabase",
            "m_FPUnarmed": {"m_FPItemData": "test/fists.json"},
            "m_FPItems": [{"m_Name": "Axe", "m_FPItemData": "test/axe.json"},
                          {"m_Name": "Torch", "m_FPItemData": "test/torch.json"},
                          {"m_Name": "Compass", "m_FPItemData": "test/compass.json"},
                          {"m_Name": "Kit", "m_FPItemData": "test/kit.json"}]})");
        // Both databases are in place before the scene, whose player refers to the kit only by
        // name.
        Resources::Load<ItemDatabase>("test/items.json");
        Resources::Load<FPItemDatabase>("test/hands.json");

        // The heals manager looks for the kit in the backpack, while the holster serves the items
        // that are held. Healing at full health is allowed so that the case where the change of
        // health is refused can be reached at all.
        LoadScene(PlayerObject(R"(
                "HealsManager": {"m_HealsContainerName": "Backpack", "m_HealsItemName": "Kit",
                                 "m_HealWithMaxHealth": true},
                "Inventory": {"m_InitialContainers": [{"m_Name": "Holster", "m_Flag": ["Hotbar"], "m_Size": 4},
                                                      {"m_Name": "Backpack", "m_Flag": ["Storage"], "m_Size": 4}]})") +
                  (moreObjects.empty() ? "" : ",") + std::string(moreObjects));
        RunSeconds(1.0f);
    }

    /// Puts the item into the first slot, and waits until it is ready.
    void Hold(std::string_view name) {
        (*TheInventory().GetContainerWithName("Holster"))[0].SetItem(
            std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(name)));
        RunSeconds(1.3f);
    }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static Inventory& TheInventory() { return At<Inventory>("Player"); }
    static EquipmentHandler& Handler() { return *Find::First<EquipmentHandler>(); }

    /// A member of the first component of its kind, state included.
    template <class T>
    static Data Member(std::string_view name) {
        // Writes the whole component out as data and picks one entry, which reaches members
        // without accessors. The result is a snapshot, so it has to be asked for again after each
        // step, and a component of this kind must exist.
        return TypeOf<T>().Write(Find::First<T>().Get(), Detail::FieldsAndState).At(name);
    }

    /// 1 m ahead of the eye, at its height.
    static constexpr std::string_view Target = R"({"name": "Target", "position": [0, 1.65, 1], "components": {
        "BoxCollider": {"Size": [1, 1, 0.2]}, "HitTarget": {}}})";
};

TEST_F(HandToolsTest, TheFirstPressRaisesTheFistsAndTheNextOnesPunchInTurn) {
    Load(Target);
    Player& player = ThePlayer();
    HitTarget& target = At<HitTarget>("Target");
    RunSeconds(0.5f);

    // A press with lowered fists is refused as a punch but still raises them, so the result alone
    // does not show that something happened.
    EXPECT_FALSE(player.UseOnce.Try());
    EXPECT_TRUE(Member<Unarmed>("m_ArmsAreVisible").AsBool());
    EXPECT_FALSE(player.UseOnce.Try()) << "within the cool-down";
    RunSeconds(1.05f);

    std::vector<int> indices;
    // Each round takes 1.05 s, enough for the next punch to be accepted. At 0.35 s only the
    // earlier punches have landed, so the count equals the index; the new hit arrives in the
    // following 0.7 s.
    for (int punch = 0; punch < 4; ++punch) {
        ASSERT_TRUE(player.UseOnce.Try()) << punch;
        indices.push_back(Member<Unarmed>("m_LastPunchIndex").AsInt());
        RunSeconds(0.35f);
        EXPECT_EQ(target.Damages.size(), static_cast<std::size_t>(punch)) << "it lands after the cast delay";
        RunSeconds(0.7f);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 0, 1}));
    ASSERT_EQ(target.Damages.size(), 4U);
    EXPECT_FLOAT_EQ(target.Damages[0].Delta, -5.0f);
    EXPECT_EQ(target.Damages[0].Source.Get(), &player);
    EXPECT_TRUE(target.Shots.empty()) << "a fist is no shot";

    // The last punch was pressed 1.05 s ago. Another 1.5 s makes 2.55 s, still under the 3 s
    // limit, and 0.6 s more makes 3.15 s, just past it.
    RunSeconds(1.5f);
    EXPECT_TRUE(Member<Unarmed>("m_ArmsAreVisible").AsBool());
    RunSeconds(0.6f);
    EXPECT_FALSE(Member<Unarmed>("m_ArmsAreVisible").AsBool()) << "they sink 3 s after the last press";

    // A press in the air must leave the fists down, unlike the very first press, which was refused
    // as well but raised them.
    player.IsGrounded.Set(false);
    EXPECT_FALSE(player.UseOnce.Try());
    EXPECT_FALSE(Member<Unarmed>("m_ArmsAreVisible").AsBool()) << "not even raised in the air";
    player.IsGrounded.Set(true);
    RunSeconds(1.05f);
    EXPECT_FALSE(player.UseOnce.Try());
    EXPECT_TRUE(Member<Unarmed>("m_ArmsAreVisible").AsBool()) << "raised once back on the ground";
}

TEST_F(HandToolsTest, AFistMissesATargetThatMovesAwayBeforeItLands) {
    Load(Target);
    RunSeconds(0.5f);
    // This press only raises the fists; the punch is the one after the wait.
    ThePlayer().UseOnce.Try();
    RunSeconds(1.05f);
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    RunSeconds(0.2f);
    // The punch is already under way but has not landed yet. Moving the target from 1 m to 5 m now
    // shows that reach is judged when the blow lands, not when it is pressed.
    At("Target").GetTransform().SetPosition({0.0f, 1.65f, 5.0f});
    RunSeconds(0.5f);
    EXPECT_TRUE(At<HitTarget>("Target").Damages.empty());
}

TEST_F(HandToolsTest, AnAxeStartsItsSwingsAgainAfterARest) {
    Load(Target);
    Hold("Axe");
    Player& player = ThePlayer();
    HitTarget& target = At<HitTarget>("Target");

    // Swings once and returns the damage of the latest hit as a positive number, or 0 if nothing
    // was ever hit. The 0.6 s outlasts the cool-down of 0.5 s and lets the blow land, yet stays
    // under the 1 s that would reset the order.
    const auto swing = [&] {
        EXPECT_TRUE(player.UseOnce.Try());
        RunSeconds(0.6f);
        return target.Damages.empty() ? 0.0f : -target.Damages.back().Delta;
    };
    EXPECT_EQ(swing(), 20.0f);
    EXPECT_EQ(swing(), 30.0f) << "swings follow each other while they keep coming";
    // Together with the 0.6 s inside the last swing this makes 1.7 s without a swing, more than
    // the reset delay of 1 s.
    RunSeconds(1.1f);
    EXPECT_EQ(swing(), 20.0f) << "after a rest the first swing comes again";
    EXPECT_TRUE(target.Shots.empty());

    // Both tries fall into the same frame, and the second is made only if the first was accepted.
    EXPECT_FALSE(player.UseOnce.Try() && player.UseOnce.Try()) << "a swing waits for its cool-down";
}

TEST_F(HandToolsTest, TheTorchSwitchesAtMostOncePerSwitchTime) {
    Load();
    Hold("Torch");
    Player& player = ThePlayer();

    EXPECT_TRUE(player.UseOnce.Try());
    EXPECT_TRUE(Member<Flashlight>("m_LastSwitchState").AsBool());
    RunSeconds(0.3f);
    EXPECT_FALSE(player.UseOnce.Try());
    EXPECT_TRUE(Member<Flashlight>("m_LastSwitchState").AsBool());
    // This makes 0.55 s since the accepted switch but only 0.25 s since the refused one. As 0.3 s
    // was too short before, success here shows that a refused press does not restart the wait.
    RunSeconds(0.25f);
    EXPECT_TRUE(player.UseOnce.Try());
    EXPECT_FALSE(Member<Flashlight>("m_LastSwitchState").AsBool());
}

TEST_F(HandToolsTest, TheCompassRoseTurnsAgainstThePlayersHeading) {
    Load();
    Hold("Compass");
    const struct {
        float Heading;  // Degrees about the up axis, from +Z.
        float Offset;
    } cases[] = {{0.0f, 0.0f}, {90.0f, 90.0f}, {-90.0f, -90.0f}};
    for (const auto& c : cases) {
        // The heading is set outright, not added, so the cases do not build on each other.
        ThePlayer().GetTransform().SetEulerAngles({0.0f, c.Heading, 0.0f});
        RunFrames(2);
        // The rose turns about its z axis, as set in the equipment file, so the third number holds
        // the angle.
        EXPECT_NEAR(Member<Compass>("m_CurrentRoseRotation").AsList()[2].AsFloat(), c.Offset, 0.01f) << c.Heading;
    }
}

TEST_F(HandToolsTest, TheKitHealsPartWayThroughItsClipAndThenEndsTheHealing) {
    const struct {
        float Before, After;  // At full health the change is refused, and the healing ends all the same.
    } cases[] = {{30.0f, 80.0f}, {100.0f, 100.0f}};
    for (const auto& c : cases) {
        Load();
        Player& player = ThePlayer();
        // Stands in for the player's health rules: a change is refused at 100, and otherwise added
        // and capped at 100. From 30 the kit gives 30 + 50 = 80.
        player.ChangeHealth.SetTryer([&player](const HealthEventData& data) {
            if (player.Health.Get() >= 100.0f)
                return false;
            player.Health.Set(std::min(player.Health.Get() + data.Delta, 100.0f));
            return true;
        });
        player.Health.Set(c.Before);
        TheInventory().AddItem("Kit", 1, ItemContainerFlags::Storage);
        ASSERT_TRUE(player.Healing.TryStart()) << c.Before;

        // The kit takes some frames to reach the hand. The limit of 120 frames turns a kit that
        // never comes into a failed check instead of an endless loop.
        for (int frame = 0; frame < 120 && !Find::First<HealingItem>(); ++frame)
            RunFrames();
        ASSERT_TRUE(Find::First<HealingItem>());
        // The delay is measured from the moment healing begins, not from when the kit appears, so
        // this wait fixes the zero point for the times below.
        for (int frame = 0; frame < 120 && !Member<HealingItem>("m_IsHealing").AsBool(); ++frame)
            RunFrames();
        ASSERT_TRUE(Member<HealingItem>("m_IsHealing").AsBool());

        RunSeconds(0.95f);  // The delay of 2 s at twice the speed.
        EXPECT_EQ(player.Health.Get(), c.Before);
        // Now 1.05 s have passed, just beyond the delay. The healing is still active because the
        // clip goes on after the health is given.
        RunSeconds(0.1f);
        EXPECT_EQ(player.Health.Get(), c.After);
        EXPECT_TRUE(player.Healing.Active());
        RunSeconds(1.0f);
        EXPECT_FALSE(player.Healing.Active()) << c.Before;
    }
}

}  // namespace
}  // namespace hg

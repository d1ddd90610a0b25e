/*
 * Drives the HUD's weapon, vitals and interaction displays by changing the player's values and
 * containers, then reads the widgets back by scene path. Each test calls Load first, which builds
 * the scene and runs frames, and only then touches items or values. What depends on equipping,
 * reloading or fading is read after RunSeconds, while what follows a value directly is read at
 * once. PromptTest adds two pickups under the player and sets the raycast result by hand, so the
 * test decides what is in view.
 */
#include "HudTest.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/items/ItemPickup.h"

namespace hg {
namespace {

using DisplaysTest = HudTest;

/// The row of cartridges: '|' is loaded, '!' is loaded but low, and '.' is spent.
std::string Row(const SceneObject& magazine) {
    std::string row;
    for (const Ref<Image>& icon : magazine.GetAllInChildren<Image>()) {
        const Color color = icon->GetColor();
        // Alpha is tested first, so a faded icon counts as spent whatever its green is; only an
        // opaque icon is told apart by green.
        if (color.A < 1.0f)
            row += '.';
        else
            row += color.G < 0.5f ? '!' : '|';
    }
    return row;
}

TEST_F(DisplaysTest, TheMagazineFollowsShotsReloadsAndTheWeapon) {
    Load(R"("active": true)", Arms);
    const SceneObject& magazine = At("Hud/Weapon/Magazine");
    const Item pistol = MakeItem("Pistol");
    // Three rounds of eight give five dots and three bars. The shot leaves two, which the row
    // shows as low, and the reload takes the missing six from the pouch: 20 - 6 = 14 in reserve.
    pistol->GetProperty("Ammo")->SetValue({3.0f, 8.0f});
    Container("Pouch").AddItem("Pistol Ammo", 20);
    Container("Holster")[0].SetItem(pistol);
    RunSeconds(2.0f);
    EXPECT_EQ(Row(magazine), ".....|||");
    EXPECT_FALSE(At("Hud/Weapon/ReloadHint").IsActive());
    EXPECT_FALSE(At<Image>("Hud/Weapon/FireMode").IsEnabled());

    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // No frame runs between the shot and these checks, so the row and the hint have to be updated
    // by the shot itself.
    EXPECT_EQ(Row(magazine), "......!!");
    EXPECT_TRUE(At("Hud/Weapon/ReloadHint").IsActive());

    RunSeconds(1.0f);
    ASSERT_TRUE(ThePlayer().Reload.TryStart());
    RunSeconds(4.0f);
    EXPECT_EQ(Row(magazine), "||||||||");
    EXPECT_EQ(TextOf("Hud/Weapon/Reserve"), "14");
    EXPECT_FALSE(At("Hud/Weapon/ReloadHint").IsActive());

    Container("Holster")[1].SetItem(MakeItem("Assault Rifle"));
    RunSeconds(2.0f);
    // The row changes length with the weapon: thirty icons for the rifle where the pistol had
    // eight.
    EXPECT_EQ(Row(magazine), std::string(30, '|'));
    // Kept so that the sprite after the mode change can be compared with the one before it.
    const Ref<Sprite> automatic = At<Image>("Hud/Weapon/FireMode").GetSprite();
    EXPECT_EQ(automatic, Resources::Load<Sprite>("textures/hud/mode_automatic.png"));
    ASSERT_TRUE(ThePlayer().ChangeFireMode.Try());
    EXPECT_NE(At<Image>("Hud/Weapon/FireMode").GetSprite(), automatic);

    ThePlayer().EquipItem.Try(nullptr, true);
    RunSeconds(2.0f);
    EXPECT_EQ(AlphaOf("Hud/Weapon"), 0.0f);
}

TEST_F(DisplaysTest, MedicinesAreCountedAndSuggestedToTheLiving) {
    Load();
    // The kits lie in separate slots with another item between them, so a count of 2 has to be
    // summed over the container, not read from one slot.
    Container("Backpack")[0].SetItem(MakeItem("First Aid Kit"));
    Container("Backpack")[1].SetItem(MakeItem("Antiradin"));
    Container("Backpack")[2].SetItem(MakeItem("First Aid Kit"));
    EXPECT_EQ(TextOf("Hud/Vitals/Kits/Count"), "x 2");
    EXPECT_EQ(TextOf("Hud/Vitals/Antirads/Count"), "x 1");

    // 34 brings the prompt up and 35 does not, while 0 hides it because the player is dead. The
    // expected alpha flips at each step, so a prompt that stopped following the health would fail.
    for (const auto& [health, alpha] : {std::pair{20.0f, 1.0f}, {35.0f, 0.0f}, {34.0f, 1.0f}, {0.0f, 0.0f}}) {
        ThePlayer().Health.Set(health);
        EXPECT_EQ(AlphaOf("Hud/Vitals/HealPrompt"), alpha) << health;
    }
}

class PromptTest : public HudTest {
protected:
    // Passed as `playerChildren`, so the objects are found under "Player/". As the text differs
    // from Arms, Load leaves the player without a camera.
    static constexpr std::string_view Pickups = R"(
        {"name": "Gun", "template": "templates/pickups/shotgun.json"},
        {"name": "Kit", "template": "templates/pickups/first_aid_kit.json"})";

    // The tryer makes whatever has an "Ammo" property swappable. Both slots of the Holster are
    // filled, so a new gun has no free place and can only replace the held one.
    static void HoldWithFullHolster() {
        ThePlayer().ItemIsSwappable.SetTryer([](const Item& item) { return item->HasProperty("Ammo"); });
        Container("Holster")[0].SetItem(MakeItem("Pistol"));
        Container("Holster")[1].SetItem(MakeItem("Assault Rifle"));
        ThePlayer().EquippedItem.Set(Container("Holster")[0].Item());
    }

    static void LookAt(std::string_view path) {
        // The collider and the pickup must both sit on the object at `path`, since the raycast
        // result is built from the two.
        ThePlayer().RaycastData.Set(std::make_shared<RaycastData>(At<Collider>(path), At<ItemPickup>(path)));
    }

    static bool Shows(std::string_view part) {
        // Reads the flag given to the animator, not how far the animation has got, so no time has
        // to pass before a check.
        return At<Animator>(fmt::format("Hud/Interaction/{}", part)).GetBool("Show");
    }
};

TEST_F(PromptTest, ASwapIsOfferedOnlyWhileItIsPossible) {
    Load(R"("active": true)", Pickups);
    HoldWithFullHolster();
    const ItemPickup& gun = At<ItemPickup>("Player/Gun");
    LookAt("Player/Gun");
    EXPECT_TRUE(Shows("Swap") && !Shows("Prompt") && gun.NeedToSwap());
    // With empty hands there is nothing to give in exchange, so the plain prompt returns although
    // the holster is still full.
    ThePlayer().EquippedItem.Set(nullptr);
    EXPECT_TRUE(!Shows("Swap") && Shows("Prompt") && !gun.NeedToSwap());
    ThePlayer().EquippedItem.Set(Container("Holster")[1].Item());
    EXPECT_TRUE(Shows("Swap") && gun.NeedToSwap());
    ThePlayer().RaycastData.Set(nullptr);
    EXPECT_FALSE(Shows("Swap") || Shows("Prompt") || gun.NeedToSwap());

    LookAt("Player/Kit");
    // A kit gets the plain prompt even with a swappable weapon in hand and no free holster slot.
    ThePlayer().EquippedItem.Set(Container("Holster")[0].Item());
    EXPECT_TRUE(!Shows("Swap") && Shows("Prompt"));
}

TEST_F(PromptTest, TheTextFollowsAPickupThatChangesInView) {
    Load(R"("active": true)", Pickups);
    LookAt("Player/Kit");
    // The raycast result stays the same object here; only the pickup's item changes, so the text
    // must follow the pickup too.
    At<ItemPickup>("Player/Kit").SetItem(MakeItem("Coin", 3));
    RunFrames();
    EXPECT_THAT(TextOf("Hud/Interaction/Prompt/Text"), testing::EndsWith(" x 3"));
}

TEST_F(PromptTest, TheTextFollowsTheRayWithoutASwapIcon) {
    Load(R"("overrides": {"Interaction": {"components": {
        "InteractionInterface": {"m_WeaponSwapping": {"SwapIcon": null}}}}})",
         Pickups);
    HoldWithFullHolster();
    LookAt("Player/Gun");
    // The setting is the same one that offers a swap elsewhere, but without an icon for it the
    // plain prompt has to carry the text.
    EXPECT_TRUE(Shows("Prompt"));
    EXPECT_EQ(TextOf("Hud/Interaction/Prompt/Text"), At<ItemPickup>("Player/Gun").TranslatedText());
}

}  // namespace

}  // namespace hg

/*
 * Checks how the player's requests to equip, use, aim, reload and swap are granted or refused, and
 * how the holster's selection drives what is in the hands. The tests go through the player's
 * attempts and activities, as the controls would, and read the outcome from the handler, the gun,
 * the camera or the sound source. Many of them depend on timing: they look just before and just
 * after the moment at which a state should change.
 */
#include "ArmedPlayerTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "framework/equipment/control/EquipmentSelection.h"

namespace hg {
namespace {

using EquipmentManagerTest = ArmedPlayerTest;

TEST_F(EquipmentManagerTest, OneItemIsPutAwayBeforeTheNextComesUp) {
    Load();
    const Item first = Arm(25, 70);
    // The item holds 25 and the pouch 70, but the gun shows no more than its magazine size of 10
    // and its storage size of 50.
    EXPECT_EQ(Magazine(), 10);
    EXPECT_EQ(Reserve(), 50);
    // The item is already in the hands, so asking for it again is refused.
    EXPECT_FALSE(ThePlayer().EquipItem.Try(first, false));
    ASSERT_TRUE(ThePlayer().Aim.TryStart());

    const Item second = MakeGun(3);
    ASSERT_TRUE(ThePlayer().EquipItem.Try(second, false));
    EXPECT_FALSE(ThePlayer().Aim.Active());
    // The change has two halves. At 0.45 s the old gun is still attached and going down, at 1.0 s
    // the new one is attached but still coming up, and at 1.2 s it may be used.
    RunSeconds(0.45f);
    EXPECT_EQ(Handler().CurrentlyAttachedItem(), first);
    EXPECT_EQ(ArmsState(), "Unwield");
    EXPECT_FALSE(ThePlayer().UseOnce.Try());

    RunSeconds(0.55f);
    // The old gun's object is gone by now, so at no point here are two guns left in the hands.
    EXPECT_EQ(Find::All<EquipmentItem>().size(), 1u);
    EXPECT_EQ(Magazine(), 3);
    EXPECT_FALSE(ThePlayer().UseOnce.Try());
    EXPECT_FALSE(ThePlayer().Aim.TryStart());
    RunSeconds(0.2f);
    EXPECT_TRUE(ThePlayer().UseOnce.Try());
}

TEST_F(EquipmentManagerTest, AUseNeedsRestGroundAndStamina) {
    Load(R"("m_GeneralSettings": {"StaminaTakePerUse": 10}, "m_ReloadSettings": {"ReloadDuration": 1})");
    Arm(5, 5);
    Player& player = ThePlayer();
    for (Activity* activity : {&player.Pause, &player.Run, &player.Reload}) {
        activity->ForceStart();
        EXPECT_FALSE(player.UseOnce.Try());
        EXPECT_FALSE(player.Aim.TryStart());
        // Stopped again, so that the next activity is the only thing that can refuse the use.
        activity->ForceStop();
    }
    player.IsGrounded.Set(false);
    EXPECT_FALSE(player.UseOnce.Try());
    player.IsGrounded.Set(true);

    player.Stamina.Set(10.0f);
    // A use costs 10 and needs more than that: exactly 10 is refused, while 10.5 is enough and
    // leaves 0.5.
    EXPECT_FALSE(player.UseOnce.Try());
    player.Stamina.Set(10.5f);
    EXPECT_TRUE(player.UseOnce.Try());
    EXPECT_EQ(player.Stamina.Get(), 0.5f);
}

TEST_F(EquipmentManagerTest, AimingZoomsAndSlowsUntilAReloadEndsIt) {
    Load(R"("m_ReloadSettings": {"ReloadDuration": 1})");
    // Five cartridges leave room in the magazine and there are five in reserve, so the reload
    // further down can start.
    Arm(5, 5);
    const Camera& camera = At<Camera>("Player/Look/Camera");
    const float normal = camera.FieldOfView();
    ASSERT_TRUE(ThePlayer().Aim.TryStart());
    RunSeconds(1.0f);
    EXPECT_LT(camera.FieldOfView(), normal - 10.0f);
    EXPECT_EQ(ThePlayer().MovementSpeedFactor.Get(), 0.8f);
    EXPECT_EQ(ArmsState(), "AimIdle");

    ASSERT_TRUE(ThePlayer().Reload.TryStart());
    RunSeconds(1.0f);
    // Compared exactly: the view has to come all the way back to its normal angle, not just close
    // to it.
    EXPECT_EQ(camera.FieldOfView(), normal);
    EXPECT_EQ(ThePlayer().MovementSpeedFactor.Get(), 1.0f);
}

TEST_F(EquipmentManagerTest, ASwapTakesTheHeldItemsSlotAndWithoutOneDropsNothing) {
    Load();
    Arm(5, 0);
    const Item found = MakeGun(7);
    EXPECT_FALSE(ThePlayer().SwapItems.Try(MakeItem("Round")));
    ASSERT_TRUE(ThePlayer().SwapItems.Try(found));
    // The swap changes the slot, and the gun in the hands follows while the frame runs.
    RunFrames();
    EXPECT_EQ(Holster()[0].Item(), found);
    EXPECT_EQ(Magazine(), 7);

    // A container that was attached later gives up its items, but has no slot to swap into.
    const auto box = std::make_shared<ItemContainer>("Box", 1, nullptr, ItemContainerFlags::External);
    const Item borrowed = MakeGun(1);
    box->AddItem(borrowed);
    TheInventory().AddContainer(box, true);
    ThePlayer().EquipItem.Try(borrowed, true);
    // The refused swap must leave the borrowed gun in its box; otherwise the player would lose it
    // without getting the other.
    EXPECT_FALSE(ThePlayer().SwapItems.Try(MakeGun(2)));
    EXPECT_TRUE(box->ContainsItem(borrowed));
}

TEST_F(EquipmentManagerTest, ArmSetsGoRoundAndAnIndexOutOfRangeMeansTheNearest) {
    Load();
    const auto file = [] { return Find::Named("LeftArm")->Get<SkinnedMeshRenderer>()->GetMesh()->Path(); };
    // The rig starts with the plain arms and has two sets, so the first change brings the suit and
    // the second goes round to plain again.
    for (const char* expected : {"suit", "plain"}) {
        ASSERT_TRUE(ThePlayer().ChangeArms.Try());
        EXPECT_THAT(file(), testing::HasSubstr(expected));
    }
    // Index 7 lies beyond the two sets and is held at the last one, the suit.
    Handler().UpdateFirstPersonArms(7);
    EXPECT_THAT(file(), testing::HasSubstr("suit"));
}

TEST_F(EquipmentManagerTest, ARunOfUsesEndsAfterAQuietMoment) {
    Load();
    Arm(10, 0, FireMode::FullAuto);
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(ThePlayer().UseContinuously.Try());
        // Shots 0.24 s apart still belong to one run. After the third shot 0.24 + 0.06 = 0.30 s
        // pass without a use, which ends the run, and the count starts again at 1.
        RunSeconds(0.24f);
    }
    EXPECT_TRUE(Handler().UsingItem.Active());
    EXPECT_EQ(TheGun().ContinuouslyUsedTimes(), 3);
    RunSeconds(0.06f);
    EXPECT_FALSE(Handler().UsingItem.Active());
    ASSERT_TRUE(ThePlayer().UseContinuously.Try());
    EXPECT_EQ(TheGun().ContinuouslyUsedTimes(), 1);
}

TEST_F(EquipmentManagerTest, NeighbouringSoundsPlayAFrameApartAndGoWithTheirItem) {
    // The pitch left on the source tells which sound played last.
    const auto sound = [](float delay, float pitch) {
        // Each range has the same number at both ends, so delay and pitch are fixed. The result is
        // passed to the outer `format` as an argument, so its braces are not read a second time.
        return fmt::format(R"({{"DelayRange": [{0}, {0}], "Sound": {{"m_PitchRange": [{1}, {1}],
                               "m_Clips": ["sounds/weapons/fire_mode.ogg"]}}}})",
                           delay, pitch);
    };
    Load(fmt::format(R"("m_GunAudio": {{"HandlingSounds": [{}, {}, {}]}})", sound(0.21f, 2.0f), sound(0.21f, 3.0f),
                     sound(0.5f, 4.0f)));
    Arm(5, 0);
    const AudioSource& source = *Handler().GetTransform().Find("Audio Source")->Object().Get<AudioSource>();
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    RunFrames(12);
    // Two sounds are due after the same 0.21 s. They have to play in successive frames, since in
    // one frame the second would hide the first and its pitch would never be seen.
    for (const float pitch : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(source.Pitch(), pitch);
        RunFrames();
    }
    // The third sound is due at 0.5 s, but the gun is put away before that. The pitch stays at 3
    // and does not become 4.
    ThePlayer().EquipItem.Try(nullptr, true);
    RunSeconds(1.0f);
    EXPECT_EQ(source.Pitch(), 3.0f);
}

TEST_F(EquipmentManagerTest, TheSelectionFollowsTheHolsterDigitsAndTheWheel) {
    Load();
    // Slots 0 and 2 stay empty. Stepping skips them and goes round at the ends, while a digit can
    // select an empty slot, which leaves the hands without an item.
    Holster()[3].SetItem(MakeGun(3));
    Holster()[1].SetItem(MakeGun(1));
    const auto expectSlot = [this](int index) {
        RunSeconds(0.4f);
        EXPECT_EQ(Holster().SelectedSlot(), index);
        EXPECT_EQ(ThePlayer().EquippedItem.Get(), Holster()[index].Item());
    };
    const auto type = [](char32_t digit) {
        // The key is the same whatever the digit, so the slot can come only from the text event.
        Input::Queue(KeyEvent{Key::Space, true});
        Input::Queue(TextEvent{digit});
        Input::Queue(KeyEvent{Key::Space, false});
    };
    const auto scrollBack = [this] {
        ThePlayer().ScrollValue.Set(-1.0f);
        RunFrames();
        // Set back to zero, as the frames that `expectSlot` runs would otherwise go on scrolling.
        ThePlayer().ScrollValue.Set(0.0f);
    };

    expectSlot(1);
    for (const int next : {3, 1}) {
        Find::First<EquipmentSelection>()->NextSlot();
        expectSlot(next);
    }
    // A digit is one more than its slot, so 3 selects slot 2. 9 is held at the last slot, 3, and 0
    // at the first.
    for (const auto& [digit, slot] : {std::pair(U'3', 2), std::pair(U'9', 3), std::pair(U'0', 0)}) {
        type(digit);
        expectSlot(slot);
    }
    for (const int previous : {3, 1}) {
        scrollBack();
        expectSlot(previous);
    }

    // Neither the digit nor the wheel may change the selection during healing, so slot 1 from the
    // loop above stays.
    ThePlayer().Healing.ForceStart();
    type(U'4');
    scrollBack();
    expectSlot(1);

    Holster()[1].SetItem(nullptr);
    RunFrames();
    EXPECT_EQ(Handler().CurrentlyAttachedItem(), nullptr);
}

}  // namespace
}  // namespace hg

/*
 * Checks when a gun's reload starts, what it loads at which moment and what breaks it off, by
 * running game time and reading the magazine, the reserve and the Reload activity. Load must come
 * first with the settings, then Arm with the cartridges in magazine and reserve. Timeline turns a
 * whole reload into a short string, so one table covers both whole magazines and single shells.
 */
#include "ArmedPlayerTest.h"

namespace hg {
namespace {

class ReloadTest : public ArmedPlayerTest {
protected:
    static constexpr std::string_view WholeMagazine =
        R"("m_ReloadSettings": {"ReloadDuration": 1, "HasEmptyReload": true, "EmptyReloadDuration": 2})";

    static std::string ShellByShell(std::string_view more) {
        return fmt::format(R"("m_GeneralSettings": {{"CanStopReloading": true}}, "m_ReloadSettings": {{
            "ReloadType": "Progressive", "ReloadStartDuration": 0.5, "ReloadDuration": 1, "ReloadEndDuration": 0.5,
            "EmptyReloadDuration": 2, {}}})",
                           more);
    }

    /// Runs a reload to its end, and tells of each change as "cartridges@seconds", to the half second.
    std::string Timeline() {
        if (!ThePlayer().Reload.TryStart())
            return "refused";
        const float start = Time::Now();
        const auto elapsed = [&] { return Round((Time::Now() - start) * 2.0f) / 2.0f; };
        std::string timeline;
        // The 20 s limit ends the loop if the reload does not. Times are rounded to the nearest
        // half second, so 1.52 s reads as 1.5.
        while (ThePlayer().Reload.Active() && elapsed() < 20.0f) {
            const int before = Magazine();
            RunFrames();
            if (Magazine() != before)
                timeline += fmt::format("{}@{:g} ", Magazine(), elapsed());
        }
        return timeline + fmt::format("done@{:g}", elapsed());
    }
};

TEST_F(ReloadTest, EachKindLoadsAtItsOwnMoments) {
    const std::string whole(WholeMagazine);
    const std::string single = ShellByShell(R"("ProgressiveEmptyReload": true)");
    const std::string allIfEmpty = ShellByShell(R"("HasEmptyReload": true)");
    const std::string singleIfEmpty = ShellByShell(R"("HasEmptyReload": true, "ProgressiveEmptyReload": true)");
    // A full magazine is 10. Shell by shell, 5 + 3 takes 0.5 s to start, 1 s a shell and 0.5 s to
    // end: 1.5, 2.5, 3.5, done at 4. In the last row the first shell takes the empty duration
    // instead, 0.5 + 2 = 2.5.
    const struct {
        std::string Gun;
        int Magazine;
        int Reserve;
        std::string Timeline;
    } cases[] = {
        {whole, 4, 30, "10@1 done@1"},
        {whole, 0, 7, "7@2 done@2"},
        {whole, 10, 30, "refused"},
        {whole, 4, 0, "refused"},
        {single, 5, 3, "6@1.5 7@2.5 8@3.5 done@4"},
        {single, 0, 2, "1@1.5 2@2.5 done@3"},
        {allIfEmpty, 0, 3, "3@2 done@2"},
        {singleIfEmpty, 0, 1, "1@2 done@2"},
        {singleIfEmpty, 0, 2, "1@2.5 2@3.5 done@4"},
    };
    for (const auto& each : cases) {
        Restart();
        Load(each.Gun);
        Arm(each.Magazine, each.Reserve);
        EXPECT_EQ(Timeline(), each.Timeline);
        EXPECT_EQ(Magazine() + Reserve(), each.Magazine + each.Reserve) << each.Timeline;
    }
}

TEST_F(ReloadTest, LoadsOnlyTheCartridgesThatAreStillThere) {
    Load(WholeMagazine);
    Arm(2, 8);
    ASSERT_TRUE(ThePlayer().Reload.TryStart());
    // The cartridges are counted when they go in, not at the start, so the magazine ends at 2 + 3
    // = 5 instead of 10.
    TheInventory().RemoveItems("Round", 5, ItemContainerFlags::AmmoPouch);
    EXPECT_EQ(Reserve(), 3);
    RunSeconds(1.2f);
    EXPECT_FALSE(ThePlayer().Reload.Active());
    EXPECT_EQ(Magazine(), 5);
}

TEST_F(ReloadTest, FollowsTheLastCartridgeAndAUseOfTheEmptyGunButNotARun) {
    Load(WholeMagazine);
    Arm(1, 8);
    Player& player = ThePlayer();
    ASSERT_TRUE(player.UseOnce.Try());
    RunSeconds(0.48f);
    EXPECT_FALSE(player.Reload.Active());
    RunSeconds(0.08f);
    EXPECT_TRUE(player.Reload.Active());

    // The run breaks off the reload under way: 3 s would have covered its 2 s, yet the magazine
    // stays at 0.
    player.Run.ForceStart();
    RunSeconds(3.0f);
    EXPECT_FALSE(player.Reload.TryStart());
    EXPECT_EQ(Magazine(), 0);

    player.Run.ForceStop();
    EXPECT_FALSE(player.UseOnce.Try());
    EXPECT_TRUE(player.Reload.Active());
}

TEST_F(ReloadTest, OnlyASingleUseBreaksOffTheLoadingOfShells) {
    Load(ShellByShell(R"("ReloadAnimationSpeed": 1)"));
    Arm(1, 8);
    ASSERT_TRUE(ThePlayer().Reload.TryStart());
    // Between the first shell at 1.5 s and the second at 2.5 s the magazine holds 2. The single
    // use fires one of them, which leaves 1, with 7 in reserve.
    RunSeconds(1.8f);
    EXPECT_EQ(ArmsState(), "ReloadShell");
    EXPECT_FALSE(ThePlayer().UseContinuously.Try());
    EXPECT_TRUE(ThePlayer().Reload.Active());

    EXPECT_TRUE(ThePlayer().UseOnce.Try());
    EXPECT_FALSE(ThePlayer().Reload.Active());
    EXPECT_EQ(Magazine(), 1);
    EXPECT_EQ(Reserve(), 7);
}

TEST_F(ReloadTest, AGunOnItsWayOutIsNotReloaded) {
    Load(WholeMagazine);
    Arm(1, 8);
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    RunSeconds(0.2f);
    ThePlayer().EquipItem.Try(nullptr, false);
    // This passes the half second or so after which a shot of the last cartridge is followed by a
    // reload.
    RunSeconds(1.0f);
    EXPECT_FALSE(ThePlayer().Reload.Active());
}

}  // namespace
}  // namespace hg

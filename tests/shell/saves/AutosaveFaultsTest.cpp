#include "engine/data/DataFiles.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FailingDisk.h"
#include "engine/storage/Preferences.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"
#include "support/ProjectFolder.h"
#include "support/TemporaryFolder.h"
#include "world/levels/MapChunk.h"
#include "world/monsters/body/HealthController.h"
#include "world/props/BreakableComponent.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>
#include <sstream>

namespace hg {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::vector<SaveSlot>& slots) {
    std::vector<std::string> names;
    names.reserve(slots.size());
    for (const SaveSlot& slot : slots)
        names.push_back(slot.Name);
    return names;
}

/// The small forest of the driver's scripts, with its real player, monsters, props, map and story, saved by the
/// game's own autosave and continued by a fresh engine on the same user's folder, as the next run of the game would.
class AutosaveFaultsTest : public GameTest {
protected:
    AutosaveFaultsTest() {
        LayForestOverData();
        DataHandler::EnabledSaving = true;
    }

    static void LayForestOverData() { DataFiles::AddFolder((ProjectFolder() / "tests/play/forest").string()); }

    /// A new game, or the named slot continued, once the level has finished setting itself up.
    void Start(const std::optional<std::string>& slot = {}) {
        Restart();
        LayForestOverData();
        GameConroller::SetIsNewGame(!slot);
        GameConroller::SetLoadSlotName(slot.value_or(""));
        Scenes::LoadNow(GameConroller::GameSceneName);
        RunUntilSettled();
        // A continue that fails goes back to the menu.
        if (Scenes::ActiveName() != GameConroller::GameSceneName || !Saves().Current)
            throw std::runtime_error(fmt::format("the game did not start: {}", fmt::join(TakeErrors(), "; ")));
    }

    void RunUntilSettled() {
        RunFrames();
        for (int frame = 0; frame < 600 && IsBusy(); ++frame)
            RunFrames();
    }

    static bool IsBusy() {
        const Ref<DataHandler> saves = Find::First<DataHandler>();
        return saves && (saves->IsLoading() || saves->IsProcess());
    }

    static DataHandler& Saves() { return *Find::First<DataHandler>(); }

    void Autosave() {
        Saves().Autosave();
        RunUntilSettled();
    }

    void Load(const SaveSlot& slot) {
        Saves().Load(slot);
        RunUntilSettled();
    }

    static Player& ThePlayer() { return *Find::First<Player>(); }

    /// From the start: the player has come a few steps, been hurt and seen the yard.
    static void PlayTheFirstMinutes() {
        ThePlayer().GetTransform().SetPosition({3, 0, 5});
        ThePlayer().Health.Set(70);
        At<MapChunk>("Zones/Yard").OpenZone();
    }

    /// From any of the saves: on from there, changing something in each of the four files.
    static void PlayOn() {
        ThePlayer().GetTransform().SetPosition({-2, 0, 9});
        ThePlayer().Health.Set(45);
        if (ThePlayer().GetInventory()->GetItemCount("Pistol") == 0)
            ThePlayer().GetInventory()->AddItem("Pistol", 1, ItemContainerFlags::Storage);
        At<BreakableComponent>("Hazards/Palisade").Break(At("Hazards/Palisade"), {});
        At<HealthController>("Monsters/MarshGaunt").Health = 30;
        At<MapChunk>("Zones/Yard").OpenZone();
        At<MapChunk>("Zones/Lookout").OpenZone();
    }

    /// What the player's file keeps of him.
    static std::string DescribePlayer() {
        const Vector3 place = ThePlayer().GetTransform().Position();
        return fmt::format("player at {:.2f} {:.2f} with {:.0f} health and {} pistols", place.x, place.z,
                           ThePlayer().Health.Get(), ThePlayer().GetInventory()->GetItemCount("Pistol"));
    }

    /// The game as the four files keep it. A load over a game in progress leaves what the world has gained since, as
    /// a broken prop, so this holds only for a game that has just been continued.
    static std::string Describe() {
        return fmt::format("{}; palisade {}; marsh gaunt {:.0f}; yard {}, lookout {}", DescribePlayer(),
                           At<BreakableComponent>("Hazards/Palisade").IsBreaked() ? "broken" : "standing",
                           At<HealthController>("Monsters/MarshGaunt").Health,
                           At("Screens/Map/Sheet/Yard/Known").IsActive() ? "known" : "unknown",
                           At("Screens/Map/Sheet/Lookout/Known").IsActive() ? "known" : "unknown");
    }

    /// What a run that starts from the user's folder reads: the list, and the files of the slots on it.
    std::string WhatANextRunReads(const std::vector<SaveSlot>& slots) const {
        std::string contents = ReadWhole(SaveManager::GetFilePath());
        for (const SaveSlot& slot : slots) {
            for (const SaveSlot::Path& file : slot.FilePaths())
                contents += fmt::format("\n{}\n{}", file.string(), ReadWhole(file));
        }
        return contents;
    }

    static std::string ReadWhole(const fs::path& file) {
        std::ostringstream contents;
        contents << std::ifstream(file, std::ios::binary).rdbuf();
        return contents.str();
    }

    /// Puts the user's folder back as it was when kept, whatever a run has done to it since.
    void Restore(const fs::path& kept) const {
        for (const fs::directory_entry& entry : fs::directory_iterator(UserFolder()))
            fs::remove_all(entry.path());
        fs::copy(kept, UserFolder(), fs::copy_options::recursive);
    }
};

TEST_F(AutosaveFaultsTest, WhicheverFileOperationFailsTheNextRunContinuesTheOldSlotOrTheNewWhole) {
    Start();
    const std::string first = DescribePlayer();
    PlayTheFirstMinutes();
    Autosave();
    const std::vector<std::string> before = Names(SaveManager::Slots());
    ASSERT_EQ(before.size(), 2u);
    const TemporaryFolder kept;
    fs::copy(UserFolder(), kept.Path(), fs::copy_options::recursive);

    // The two outcomes that a run may leave: the slot it continued, or one saved after playing on.
    Start(before.back());
    const std::string old = Describe();
    const std::string oldPlayer = DescribePlayer();
    PlayOn();
    Autosave();

    Start(Saves().Slots.back().Name);
    const std::string played = Describe();
    ASSERT_NE(old, played);

    int failures = 0;
    std::set<std::string> continued;
    for (const auto mode : {FailingDisk::Mode::Once, FailingDisk::Mode::FromThenOn}) {
        for (int allowed = 0;; ++allowed) {
            Restore(kept.Path());
            PlayOn();
            // A change of the preferences would be written meanwhile, and counted among the autosave's operations.
            Preferences::Save();
            std::string broke;
            {
                const FailingDisk disk(allowed, mode);
                Autosave();
                if (!disk.HasFailed())
                    break;
                broke = disk.FirstFailure();
            }
            SCOPED_TRACE(
                fmt::format("{} failing {} from {}", allowed, mode == FailingDisk::Mode::Once ? "once" : "on", broke));
            ++failures;
            ASSERT_FALSE(Saves().IsProcess());
            TakeErrors();

            // The list still holds two slots: the two before, or the newer of them and the new one.
            const std::vector<SaveSlot> slots = SaveManager::Slots();
            const std::vector<std::string> names = Names(slots);
            const bool isListed = names != before;
            if (isListed)
                EXPECT_THAT(names, testing::ElementsAre(before.back(), testing::Ne(before.back())));
            else
                EXPECT_THAT(names, testing::ElementsAreArray(before));
            ASSERT_EQ(slots.size(), 2u);

            // The next run reads only the list and the listed slots. When they are as a run before found them, it
            // would do as that one did, so only new files are worth the level's load.
            if (!continued.insert(WhatANextRunReads(slots)).second)
                continue;
            try {
                Start(names.back());
                EXPECT_EQ(Describe(), isListed ? played : old);
                Load(slots.front());
                EXPECT_EQ(DescribePlayer(), isListed ? oldPlayer : first);
                EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            } catch (const std::exception& error) {
                FAIL() << error.what();
            }
        }
    }
    EXPECT_GT(failures, 0);
}

}  // namespace
}  // namespace hg

/*
 * Checks when the game saves and loads, in what order it visits the components, and what is left
 * on disk when a save is dropped, interrupted or broken. Small Diary components stand in for the
 * real savable ones and write each call into one shared list, which the tests compare as a whole.
 * StartLevel loads a level whose DataHandler does the work, and Continue does the same in a fresh
 * engine on the same user's folder. Saves and loads take several frames, so frames have to be run
 * before any result is checked.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FailingDisk.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/UserFolder.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Kept outside the components, so that it holds the calls of all objects in one order and outlives
// the scene; StartLevel empties it.
std::vector<std::string> visits;

/// Takes a frame to save or load, as the real ones do.
struct Diary : Component, ISavable, IComplicationReciever {
    static void Describe(Type<Diary>&) {}

    void Note(std::string_view what) { visits.push_back(fmt::format("{} {}", Object().Name(), what)); }
    void OnStart() override { Note("start"); }
    void SetupComplication(ComplicationType diffusity) override { Note(NameOf(diffusity)); }

    Task<> Save(SaveSlot slot) override {
        Note("save");
        co_await Wait::NextFrame();
        // The object's name is the key within the world file, so two diaries in a scene need
        // different names.
        SaveStore::Save(Object().Name(), Page, slot.WorldFilePath());
    }

    Task<> Load(SaveSlot slot) override {
        Note("load");
        co_await Wait::NextFrame();
        Page = SaveStore::Load<int>(Object().Name(), slot.WorldFilePath());
    }

    int Page = 0;
};

// Derived from Diary so that a search for Diary finds it too, which shows in the repeated visits
// to B.
struct SecretDiary final : Diary {};

class SavesTest : public GameTest {
protected:
    SavesTest() {
        ComponentTypes::Register<Diary, SecretDiary>();
        DataHandler::SavableTypes = {"Diary"};
        // The order matters: the difficulty is applied type by type, and the tests expect the
        // visits in this order.
        DataHandler::DiffusityTypes = {"SecretDiary", "Diary"};
        DataHandler::EnabledSaving = true;
        WriteData("scenes/Menu.json", R"({"objects": []})");
    }

    void StartLevel() {
        visits.clear();
        // B is inactive, so it gets no start, yet it must be set up, saved and loaded like A.
        LoadScene(R"({"name": "A", "components": {"Diary": {}}},
                     {"name": "B", "active": false, "components": {"SecretDiary": {}}},
                     {"name": "Saves", "components": {"DataHandler": {}}})");
        RunFrames(5);
    }

    void Continue(const std::string& slotName) {
        Restart();
        // Both values have to be in place before the level is loaded, because they decide whether
        // it starts anew or from a slot.
        GameConroller::SetIsNewGame(false);
        GameConroller::SetLoadSlotName(slotName);
        StartLevel();
    }

    void SavePage(int page) {
        At<Diary>("A").Page = page;
        Saves().Autosave();
        RunFrames(5);
    }

    static DataHandler& Saves() { return At<DataHandler>("Saves"); }

    std::vector<std::string> Folders() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(UserFolder())) {
            if (entry.is_directory())
                names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(SavesTest, ANewGameIsSetUpBeforeAndSavedAfterEveryStartAndAContinuedOneComesBack) {
    GameConroller::SetCurrentDiffusity(ComplicationType::Hard);
    StartLevel();
    // The pass for SecretDiary visits B, then the pass for Diary visits A and B again. All of it
    // comes before the first start, and the new game is saved at once.
    EXPECT_THAT(visits, ElementsAre("B Hard", "A Hard", "B Hard", "A start", "A save", "B save"));

    SavePage(1);
    SavePage(2);
    const std::vector<SaveSlot> slots = SaveManager::Slots();
    // Three saves were made, one at the start and two here, but only the last two are kept. So
    // slot 0 holds page 1 and slot 1 holds page 2, and the folder of the first save is gone.
    ASSERT_THAT(slots, SizeIs(2));
    EXPECT_THAT(Folders(), testing::UnorderedElementsAre(slots[0].Name, slots[1].Name));
    EXPECT_EQ(SaveManager::GetLastes().Name, slots[1].Name);

    GameConroller::SetCurrentDiffusity(ComplicationType::Easy);
    Continue(slots[0].Name);
    // The difficulty is the slot's Hard and not the Easy set just before. In a continued game it
    // is applied after the start and before the load.
    EXPECT_THAT(visits, ElementsAre("A start", "B Hard", "A Hard", "B Hard", "A load", "B load"));
    EXPECT_EQ(At<Diary>("A").Page, 1);

    SaveManager::ClearSaves();
    EXPECT_THAT(Folders(), IsEmpty());
    EXPECT_THROW(SaveManager::GetLastes(), std::out_of_range);
}

TEST_F(SavesTest, WithSavingOffOnlyTheDifficultyIsApplied) {
    DataHandler::EnabledSaving = false;
    StartLevel();
    EXPECT_THAT(visits, ElementsAre("B Ghost", "A Ghost", "B Ghost", "A start"));
    EXPECT_FALSE(UserFolder::Exists(SaveManager::GetFilePath()));
}

TEST_F(SavesTest, ADroppedOrInterruptedSaveLeavesNothingAndALoadWaitsForASave) {
    StartLevel();
    visits.clear();
    Saves().Autosave();
    Saves().Autosave();
    // The second autosave is dropped because the first is still running, while the load is kept
    // until that save is done. Hence one pair of saves in the list, followed by the load.
    Saves().Load(Saves().Slots.at(0));
    RunFrames(10);
    EXPECT_THAT(visits, ElementsAre("A save", "B save", "B Ghost", "A Ghost", "B Ghost", "A load", "B load"));
    const std::vector<std::string> before = Folders();

    Saves().Autosave();
    // Leaving the level in the middle of a save must remove the folder that the save had begun.
    Scenes::Load("Menu");
    RunFrames(5);
    EXPECT_THAT(Folders(), testing::UnorderedElementsAreArray(before));
}

TEST_F(SavesTest, WhicheverFileOperationFailsEveryListedSlotLoads) {
    for (const auto mode : {FailingDisk::Mode::Once, FailingDisk::Mode::FromThenOn}) {
        // Each round lets one more file operation succeed before the failure, until the save needs
        // no more than are allowed and the loop ends.
        for (int allowed = 0;; ++allowed) {
            SCOPED_TRACE(allowed);
            SaveManager::ClearSaves();
            StartLevel();
            SavePage(1);
            {
                // The failures must end with this block, since the slots are loaded below with a
                // working disk.
                const FailingDisk disk(allowed, mode);
                SavePage(2);
                if (!disk.HasFailed())
                    break;
            }
            // Errors of the broken save are expected; they are taken out here so that the check
            // below sees only those of the loads.
            TakeErrors();

            const std::vector<SaveSlot> slots = SaveManager::Slots();
            ASSERT_THAT(slots, SizeIs(2));
            for (const SaveSlot& slot : slots) {
                Saves().Load(slot);
                RunFrames(5);
            }
            ASSERT_THAT(TakeErrors(), IsEmpty());
            // The newer slot is loaded last. It holds page 2 if the save got through and page 1 if
            // not; page 0 belongs to the save at the start, which may only be the older slot.
            EXPECT_GE(At<Diary>("A").Page, 1);
        }
    }
}

TEST_F(SavesTest, AContinueThatCannotLoadReturnsToTheMenuUntouched) {
    StartLevel();
    const SaveSlot slot = Saves().Slots.at(0);
    const auto expectRefusal = [&](const std::string& name, const std::string& reason) {
        Continue(name);
        EXPECT_EQ(Scenes::ActiveName(), "Menu");
        // A refused continue stops before the difficulty is applied or anything is loaded, so the
        // start is the only visit.
        EXPECT_THAT(visits, ElementsAre("A start"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    };
    expectRefusal("other", "Dont have slot with name: other");
    UserFolder::Replace(slot.GameFilePath(), "junk");
    expectRefusal(slot.Name, "Game.stw");
    // The game file is still junk from the step above, yet the missing file is what gets reported:
    // the files are looked for before their contents are read.
    UserFolder::Remove(slot.MonstersFilePath());
    expectRefusal(slot.Name, "Monsters.stw is missing");
}

TEST_F(SavesTest, TheListMatchesTheFormatAndADamagedOrHostileOneDoesNoHarm) {
    SaveSlot slot;
    slot.Name = "a";
    // Eight different bytes make their order visible: the file must hold them from 08 down to 01,
    // the lowest first.
    slot.Ticks = 0x0102030405060708;
    slot.Diffusity = 3;
    SaveManager::SetSlots({slot});

    // In octal: the header, the library, an array of one reference, the class with its values, and the end.
    const std::string expected = "\0\1\0\0\0\377\377\377\377\1\0\0\0\0\0\0\0"
                                 "\14\2\0\0\0\101Hollowgrin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
                                 "\7\1\0\0\0\0\1\0\0\0\1\0\0\0\4\10SaveSlot\2\0\0\0\11\3\0\0\0"
                                 "\5\3\0\0\0\10SaveSlot\3\0\0\0\4Name\5Ticks\11Diffusity\1\0\0\11\10\2\0\0\0"
                                 "\6\4\0\0\0\1a\10\7\6\5\4\3\2\1\3\0\0\0"
                                 "\13"s;
    EXPECT_EQ(UserFolder::Read(SaveManager::GetFilePath()), expected);

    SaveSlot hostile;
    // The name is set through the field because the constructor refuses such names, as the check
    // below shows. The list is written with both slots, and reading it leaves out the unfit one.
    hostile.Name = "..";
    SaveManager::SetSlots({hostile, slot});
    EXPECT_THAT(SaveManager::Slots(), SizeIs(1));
    EXPECT_THROW(SaveSlot("../x"), StorageError);

    // A name may be that of a file beside the slots: deleting the slots must leave it.
    UserFolder::Replace(UserFolder::PathOf("notes.txt"), "keep");
    hostile.Name = "notes.txt";
    SaveManager::SetSlots({hostile, slot});
    SaveManager::ClearSaves();
    EXPECT_EQ(UserFolder::Read(UserFolder::PathOf("notes.txt")), "keep");

    // The first 100 bytes end before the slot's name and values. The damaged list is set aside
    // under another name, and the one slot found afterwards is the new game's own first save.
    UserFolder::Replace(SaveManager::GetFilePath(), expected.substr(0, 100));
    StartLevel();
    EXPECT_THAT(SaveManager::Slots(), SizeIs(1));
    EXPECT_TRUE(UserFolder::Exists(UserFolder::PathOf("Saves.dat.damaged")));
}

}  // namespace
}  // namespace hg

/*
 * Checks the translation table in three ways: how a small made-up table is searched, how labels on
 * screen follow a change of language, and whether the game's real table and its voice clips agree.
 * The first two tests write their own Localization.txt before anything reads it, while the other
 * two read the project's data. Init has to come before Translate or Parsed, and the chosen
 * language stays in force for later lookups until it is set again.
 */
#include "engine/audio/AudioClip.h"
#include "engine/data/DataError.h"
#include "engine/data/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "shell/localization/Translator.h"
#include "support/GameTest.h"
#include "support/ProjectFolder.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace hg {
namespace {

using LocalizationTest = GameTest;

constexpr std::string_view Table = "door|Дверь|Door\n"
                                   "door|Ворота|Gate\n"
                                   "poem|Раз\\nдва|One\\ntwo\n"
                                   "12|Дюжина|Dozen\n"
                                   "half|Половина\n";

TEST_F(LocalizationTest, FindsAPhraseByAnyCellInAnyCase) {
    WriteData("Localization/Localization.txt", Table);
    // Until Init has read the table, a phrase that is in it still gives an empty text.
    EXPECT_EQ(Localization::Translate("door"), "");
    Localization::Init();
    Localization::SetCurrentLanguage(LanguageType::eng);
    Localization::SetAddHashTag(true);

    // The key door has two rows and the first wins, so Gate is reached only by its Russian cell. A
    // leading # is dropped for the search, and a real line break matches the \n written in the
    // table. The number 12 comes back unchanged although a row has that key, while 012 is looked
    // up and missed. A missed phrase gets a single #, with its line break escaped, and a row
    // without an English cell gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"door", "Door"}, {"ДВЕРЬ", "Door"}, {"#ворота", "Gate"}, {"Раз\nдва", "One\ntwo"}, {"12", "12"},
        {"012", "#012"},  {"half", ""},      {"a\nb", "#a\\nb"},  {"#lost", "#lost"},       {"", ""},
    };
    for (const auto& [phrase, expected] : cases)
        EXPECT_EQ(Localization::Translate(phrase), expected) << phrase;

    // The language is read from the preferences at the time of the lookup, and a number that
    // stands for no language gives Russian.
    Preferences::SetInt("CurrentLanguage", 7);
    EXPECT_EQ(Localization::Translate("door"), "Дверь");
}

TEST_F(LocalizationTest, LabelsSwitchLanguageInPlace) {
    WriteData("Localization/Localization.txt", Table);
    LoadScene(R"({"name": "Menu", "components": {"Canvas": {}, "Translator": {}, "LocalizationUtils": {}}, "children": [
                     {"name": "Hidden", "active": false, "components": {"Element": {}, "Label": {"Text": "poem"}}}]})");
    RunFrames();
    EXPECT_EQ(At<Label>("Menu/Hidden").Text(), "Раз\nдва");
    // By now the label shows the Russian text and no longer its key, so the switch has to find the
    // row by that text. The label's object is inactive and must be switched all the same.
    At<LocalizationUtils>("Menu").NextLanguage();
    EXPECT_EQ(At<Label>("Menu/Hidden").Text(), "One\ntwo");
}

// A label is translated again from what it shows, so a text that two rows share must mean the same in both.
TEST_F(LocalizationTest, EveryRowOfTheGamesTableIsWholeAndSurvivesASwitchOfLanguage) {
    Localization::Init();
    for (const Localization::Row& row : Localization::Parsed()) {
        // A blank line of the table is parsed as a row with one empty cell.
        if (row == Localization::Row{""})
            continue;
        // This has to stop the test, since the second and third cells are read below.
        ASSERT_EQ(row.size(), 3U) << row[0];
        for (const LanguageType language : {LanguageType::ru, LanguageType::eng}) {
            Localization::SetCurrentLanguage(language);
            const std::string text = Localization::Translate(row[0]);
            EXPECT_NE(text, "") << row[0];
            // The first matching row wins, so if an earlier row held the same cell with another
            // meaning, this would return that row's text and fail.
            EXPECT_EQ(Localization::Translate(row[1]), text) << row[0];
            EXPECT_EQ(Localization::Translate(row[2]), text) << row[0];
        }
    }
}

// A row whose key starts with a voice is a spoken line, with a clip of its own in each language; every clip is one.
TEST_F(LocalizationTest, EverySpokenLineHasBothClipsAndEveryClipHasItsLine) {
    constexpr std::string_view Voices[] = {"mask_", "radio_", "hollow_"};
    constexpr std::string_view Languages[] = {"ru", "en"};
    const auto isSpoken = [&](const std::string& key) {
        return std::ranges::any_of(Voices, [&](std::string_view voice) { return key.starts_with(voice); });
    };

    Localization::Init();
    std::set<std::string> spoken;
    for (const Localization::Row& row : Localization::Parsed())
        if (!row.empty() && isSpoken(row[0]))
            spoken.insert(row[0]);
    // With no spoken keys the search for missing clips would pass without checking anything.
    ASSERT_FALSE(spoken.empty());

    for (const std::string_view language : Languages) {
        const std::filesystem::path folder = ProjectFolder() / "data/sounds/voices" / language;
        std::set<std::string> clips;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(entry.path().extension(), ".ogg") << name;
            clips.insert(entry.path().stem().string());
        }
        for (const std::string& key : spoken) {
            if (!clips.contains(key)) {
                ADD_FAILURE() << "no " << language << " clip for " << key;
                continue;
            }
            // Every line is a word or two at least, and none is a speech; an empty or cut file shows here.
            const std::string path = "sounds/voices/" + std::string(language) + "/" + key + ".ogg";
            try {
                const float seconds = Resources::Load<AudioClip>(path)->Length();
                EXPECT_GT(seconds, 0.8f) << path;
                EXPECT_LT(seconds, 10.0f) << path;
            } catch (const DataError& error) {
                ADD_FAILURE() << error.what();
            }
        }
        for (const std::string& clip : clips)
            EXPECT_TRUE(spoken.contains(clip)) << "no line for the " << language << " clip " << clip;
    }
}

}  // namespace
}  // namespace hg

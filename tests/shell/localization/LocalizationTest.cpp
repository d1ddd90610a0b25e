#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "shell/localization/Translator.h"
#include "support/GameTest.h"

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
    EXPECT_EQ(Localization::Translate("door"), "");
    Localization::Init();
    Localization::SetCurrentLanguage(LanguageType::eng);
    Localization::SetAddHashTag(true);

    const std::pair<const char*, const char*> cases[] = {
        {"door", "Door"}, {"ДВЕРЬ", "Door"}, {"#ворота", "Gate"}, {"Раз\nдва", "One\ntwo"}, {"12", "12"},
        {"012", "#012"},  {"half", ""},      {"a\nb", "#a\\nb"},  {"#lost", "#lost"},       {"", ""},
    };
    for (const auto& [phrase, expected] : cases)
        EXPECT_EQ(Localization::Translate(phrase), expected) << phrase;

    Preferences::SetInt("CurrentLanguage", 7);
    EXPECT_EQ(Localization::Translate("door"), "Дверь");
}

TEST_F(LocalizationTest, LabelsSwitchLanguageInPlace) {
    WriteData("Localization/Localization.txt", Table);
    LoadScene(R"({"name": "Menu", "components": {"Canvas": {}, "Translator": {}, "LocalizationUtils": {}}, "children": [
                     {"name": "Hidden", "active": false, "components": {"Element": {}, "Label": {"Text": "poem"}}}]})");
    RunFrames();
    EXPECT_EQ(At<Label>("Menu/Hidden").Text(), "Раз\nдва");
    At<LocalizationUtils>("Menu").NextLanguage();
    EXPECT_EQ(At<Label>("Menu/Hidden").Text(), "One\ntwo");
}

// A label is translated again from what it shows, so a text that two rows share must mean the same in both.
TEST_F(LocalizationTest, EveryRowOfTheGamesTableIsWholeAndSurvivesASwitchOfLanguage) {
    Localization::Init();
    for (const Localization::Row& row : Localization::Parsed()) {
        if (row == Localization::Row{""})
            continue;
        ASSERT_EQ(row.size(), 3U) << row[0];
        for (const LanguageType language : {LanguageType::ru, LanguageType::eng}) {
            Localization::SetCurrentLanguage(language);
            const std::string text = Localization::Translate(row[0]);
            EXPECT_NE(text, "") << row[0];
            EXPECT_EQ(Localization::Translate(row[1]), text) << row[0];
            EXPECT_EQ(Localization::Translate(row[2]), text) << row[0];
        }
    }
}

}  // namespace
}  // namespace hg

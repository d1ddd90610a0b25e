/*
 * Translates phrases with a text table that is kept in memory. `Init` loads it once, and
 * `ParseText` splits it into rows and indexes each cell, so a phrase can be found by its text in
 * any column. `Translate` then takes the cell of the current language from that row. The language
 * is a preference, and changing it raises an event.
 */
#include "shell/localization/Localization.h"

#include "engine/base/Text.h"
#include "engine/data/EnumType.h"
#include "engine/data/Resources.h"
#include "engine/storage/Preferences.h"

#include <unordered_map>

namespace hg {

void Describe(EnumType<LanguageType>& type) {
    type.Value("ru", LanguageType::ru);
    type.Value("eng", LanguageType::eng);
}

namespace Localization {
namespace {

constexpr std::string_view TablePath = "Localization/Localization";
constexpr std::string_view LanguageKey = "CurrentLanguage";
constexpr std::string_view HashTagKey = "Localization/Hashtag";
constexpr std::string_view LineBreak = "\n";
constexpr std::string_view WrittenLineBreak = "\\n";

struct Table {
    Ref<TextAsset> Source;  ///< Goes empty with the engine that loaded it.
    std::vector<Row> Rows;
    std::unordered_map<std::string, std::size_t> FirstRowByCell;  ///< In small letters.
} table;

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

// Only the usual spelling passes: "42" does, but "007" does not, since 7 is written back as "7".
bool IsPlainInteger(std::string_view phrase) {
    const std::optional<int> number = ParseInt(phrase);
    return number && std::to_string(*number) == phrase;
}

}  // namespace

bool IsInited() {
    return static_cast<bool>(table.Source);
}

void Init() {
    if (IsInited())
        return;
    // The source is set after the parse, so if parsing throws, `IsInited` stays false and the next
    // `Init` tries again.
    ParseText(LoadFile());
    table.Source = Resources::Load<TextAsset>(TablePath);
}

std::string LoadFile() {
    return Resources::Load<TextAsset>(TablePath)->Text;
}

void ParseText(std::string_view text) {
    table.Rows.clear();
    table.FirstRowByCell.clear();
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '|');
        // The row is added after its cells, so the current size is its index: 2 for the third
        // line. A cell that occurs again later keeps pointing to its first row.
        for (const std::string_view cell : cells)
            table.FirstRowByCell.try_emplace(ToLower(cell), table.Rows.size());
        table.Rows.emplace_back(cells.begin(), cells.end());
    }
}

const std::vector<Row>& Parsed() {
    return table.Rows;
}

LanguageType CurrentLanguage() {
    // Any stored number other than that of `eng` reads as `ru`.
    const bool isEnglish = Preferences::GetInt(LanguageKey) == static_cast<int>(LanguageType::eng);
    return isEnglish ? LanguageType::eng : LanguageType::ru;
}

void SetCurrentLanguage(LanguageType language) {
    if (language == CurrentLanguage())
        return;
    Preferences::SetInt(LanguageKey, static_cast<int>(language));
    OnLangaugeSet().Raise(language);
}

Event<LanguageType>& OnLangaugeSet() {
    // Created on the first call, so it exists for whoever adds a listener, however early.
    static Event<LanguageType> event;
    return event;
}

bool AddHashTag() {
    return Preferences::GetInt(HashTagKey) == 1;
}

void SetAddHashTag(bool addHashTag) {
    Preferences::SetInt(HashTagKey, addHashTag ? 1 : 0);
}

std::string Translate(std::string_view phrase) {
    if (phrase.empty())
        return {};
    if (phrase.starts_with('#'))
        phrase.remove_prefix(1);
    // Numbers come back unchanged even before the table is loaded.
    if (IsPlainInteger(phrase))
        return std::string(phrase);
    if (!IsInited())
        return {};

    // Rows end at real line breaks, so cells hold them as a backslash and an n. The phrase takes
    // that form for the search, and the cell found is turned back.
    const std::string escaped = Replaced(phrase, LineBreak, WrittenLineBreak);
    const auto found = table.FirstRowByCell.find(ToLower(escaped));
    if (found == table.FirstRowByCell.end())
        return AddHashTag() ? "#" + escaped : escaped;

    const Row& row = table.Rows[found->second];
    // The first cell comes before the languages, so a language numbered 1 is read from the third
    // cell. A row too short for it gives empty text.
    const std::size_t cell = static_cast<std::size_t>(CurrentLanguage()) + 1;
    return cell < row.size() ? Replaced(row[cell], WrittenLineBreak, LineBreak) : "";
}

}  // namespace Localization
}  // namespace hg

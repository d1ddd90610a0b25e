#pragma once

#include "engine/base/Event.h"
#include "engine/data/Context.h"

#include <string>
#include <vector>

namespace hg {

/// Preferences hold these numbers.
enum class LanguageType { ru = 0, eng = 1 };

void Describe(EnumType<LanguageType>& type);

/// The translation table: one row for each text, as "key|Russian|English", with "\n" for a line break.
/// A phrase is found by any cell of its row in any letter case, so a translation can be translated again.
namespace Localization {

using Row = std::vector<std::string>;

bool IsInited();

/// Loads the table, unless it is loaded. A missing file throws.
void Init();
std::string LoadFile();
void ParseText(std::string_view text);
const std::vector<Row>& Parsed();

/// A stored language that does not exist reads as Russian.
LanguageType CurrentLanguage();

/// Tells the listeners when it is a change.
void SetCurrentLanguage(LanguageType language);
Event<LanguageType>& OnLangaugeSet();

/// Whether phrases that are not in the table come back marked with a "#".
bool AddHashTag();
void SetAddHashTag(bool addHashTag);

/// A whole number comes back as it is, and so does a phrase that is not in the table, with its line breaks escaped.
/// Without a table, or without a cell for the language, the answer is empty.
std::string Translate(std::string_view phrase);

}  // namespace Localization

}  // namespace hg

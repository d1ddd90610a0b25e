/*
 * Translates labels in place and switches the language. A translator gathers its labels once at
 * start, listens for language changes and translates at once; each later change runs the same pass
 * over the same list. The utility component only sets the language through the shared localization
 * state, whose event then reaches the translators.
 */
#include "shell/localization/Translator.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace hg {

std::string_view Translator::TextAdapter::Text() const {
    const Ref<Label> label = textMesh ? textMesh : text;
    return label ? label->Text() : std::string_view();
}

void Translator::TextAdapter::SetText(std::string_view value) const {
    for (const Ref<Label>& label : {textMesh, text}) {
        if (label)
            label->SetText(value);
    }
}

void Translator::TranslateAll() const {
    for (const TextAdapter& adapter : texts) {
        // The input is whatever the label shows now, often an earlier translation, which works
        // because the table finds a phrase by any cell of its row.
        if (!adapter.Text().empty())
            adapter.SetText(Translate(adapter.Text()));
    }
}

void Translator::OnStart() {
    for (const Ref<Label>& label : Object().GetAllInChildren<Label>(Inactive::Include))
        texts.push_back(label->IsRich() ? TextAdapter{.textMesh = label} : TextAdapter{.text = label});
    // Moves the rich labels, whose `text` is empty, to the front and keeps the order within both
    // groups.
    std::ranges::stable_partition(texts, [](const TextAdapter& adapter) { return !adapter.text; });

    Localization::OnLangaugeSet().AddListener({this, &Translator::TranslateAll});
    TranslateAll();
}

void LocalizationUtils::Describe(Type<LocalizationUtils>& type) {
    type.State("CurrentLanguage", [](const LocalizationUtils&) { return Localization::CurrentLanguage(); });
    // The cast picks the overload for a number, since the bare name would be ambiguous.
    type.Operation("SetLanguage", static_cast<void (LocalizationUtils::*)(int) const>(&LocalizationUtils::SetLanguage));
    type.Operation("NextLanguage", &LocalizationUtils::NextLanguage);
}

void LocalizationUtils::UpdateAll() {
    for (const Ref<Translator>& translator : Find::All<Translator>(Inactive::Include))
        translator->TranslateAll();
}

void LocalizationUtils::SetLanguage(int language) const {
    const auto chosen = static_cast<LanguageType>(language);
    if (chosen == LanguageType::ru || chosen == LanguageType::eng)
        Guarded(*this, [&] { SetLanguage(chosen); });
    else
        Log::Error("{}: there is no language {}", Location(), language);
}

void LocalizationUtils::SetLanguage(LanguageType language) const {
    // The table must be loaded first, because setting a new language makes the listeners translate
    // immediately.
    Localization::Init();
    Localization::SetCurrentLanguage(language);
}

void LocalizationUtils::NextLanguage() const {
    // Uses the typed overload, so a failure reaches the caller instead of going through `Guarded`.
    SetLanguage(Localization::CurrentLanguage() == LanguageType::ru ? LanguageType::eng : LanguageType::ru);
}

}  // namespace hg

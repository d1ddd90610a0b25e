#pragma once

#include "engine/scene/Component.h"
#include "shell/localization/Localization.h"

namespace hg {

class Label;

/// Loads the translation table at creation.
class LocalizationBehaviour : public Component {
protected:
    void OnCreate() override { Localization::Init(); }
    virtual std::string Translate(std::string_view text) const { return Localization::Translate(text); }
};

/// Translates, in place, the labels that are on and below its object when it starts, and again in each new language.
class Translator : public LocalizationBehaviour {
public:
    /// One label, in whichever of the two places suits its kind.
    struct TextAdapter {
        std::string_view Text() const;
        void SetText(std::string_view value) const;

        Ref<Label> textMesh;  ///< A label with rich text.
        Ref<Label> text;
    };

    void TranslateAll() const;

private:
    void OnStart() override;

    std::vector<TextAdapter> texts;
};

/// The language actions, for buttons.
class LocalizationUtils final : public Component {
public:
    static void Describe(Type<LocalizationUtils>& type);

    /// Has every translator of the scene translate again, inactive ones included.
    static void UpdateAll();

    /// Any failure, such as a number that is no language, is logged.
    void SetLanguage(int language) const;
    void SetLanguage(LanguageType language) const;
    void NextLanguage() const;
};

}  // namespace hg

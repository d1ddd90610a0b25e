#pragma once

#include "framework/core/game/PlayerOptions.h"
#include "shell/localization/Localization.h"
#include "shell/settings/SettingsContainer.h"

namespace hg {

/// Answers the framework's questions from the settings and the translation table.
class StoredPlayerOptions final : public PlayerOptions {
public:
    float LookSensitivity() const override { return SettingsContainer::Sensetive(); }
    bool ShowsSubtitles() const override { return SettingsContainer::EnableSubtitles(); }

    std::string Translate(std::string_view phrase) const override {
        Localization::Init();
        return Localization::Translate(phrase);
    }
};

}  // namespace hg

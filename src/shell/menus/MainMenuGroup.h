#pragma once

#include "shell/ui/UIGroup.h"

namespace hg {

// Panels that buttons show and hide.
class AboutUsGroup final : public UIGroup {};
class PrivatePolicityGroup final : public UIGroup {};
class LanguageGroup final : public UIGroup {};

/// The panel of the settings, with the actions of the language choice.
class SettingsMenuGroup final : public UIGroup {
public:
    static void Describe(Type<SettingsMenuGroup>& type);

    /// Throws for a number that is no language.
    void SetLanguage(int language) const;
    void DisableFirstRun() const;
};

/// The first page of the menu. On the first run it puts `firstView` in front.
class MainMenuGroup final : public UIGroup {
public:
    static void Describe(Type<MainMenuGroup>& type);

    void Exit() const;

private:
    void OnStart() override;

    Ref<PrivatePolicityGroup> privatePolicity;
    Ref<UIGroup> firstView;
    Ref<AboutUsGroup> aboutGroup;
    Ref<SettingsMenuGroup> settingsGroup;
};

}  // namespace hg

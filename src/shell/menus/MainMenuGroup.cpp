/*
 * Runs the first page of the main menu and the actions of its settings panel. At start the page
 * frees the cursor and shows the first view as long as the first-run flag is set. Showing the view
 * does not clear the flag; that takes the settings panel's own operation, so until it is called
 * the view appears at each start.
 */
#include "shell/menus/MainMenuGroup.h"

#include "engine/data/Type.h"
#include "shell/game/GameConroller.h"
#include "shell/localization/Localization.h"
#include "shell/ui/DesktopCursor.h"

namespace hg {

void SettingsMenuGroup::Describe(Type<SettingsMenuGroup>& type) {
    type.Base<UIGroup>();
    type.Operation("SetLanguage", &SettingsMenuGroup::SetLanguage);
    type.Operation("DisableFirstRun", &SettingsMenuGroup::DisableFirstRun);
}

void SettingsMenuGroup::SetLanguage(int language) const {
    const auto chosen = static_cast<LanguageType>(language);
    // Checked before anything is touched, so a bad number such as 2 leaves both table and language
    // as they were.
    if (chosen != LanguageType::ru && chosen != LanguageType::eng)
        throw std::out_of_range("there is no language " + std::to_string(language));
    // Loads the table before the change is announced, since translators that listen need it at
    // once.
    Localization::Init();
    Localization::SetCurrentLanguage(chosen);
}

void SettingsMenuGroup::DisableFirstRun() const {
    GameConroller::SetIsFirstRun(false);
}

void MainMenuGroup::Describe(Type<MainMenuGroup>& type) {
    type.Base<UIGroup>();
    type.Field("privatePolicity", &MainMenuGroup::privatePolicity);
    type.Field("firstView", &MainMenuGroup::firstView);
    type.Field("aboutGroup", &MainMenuGroup::aboutGroup);
    type.Field("settingsGroup", &MainMenuGroup::settingsGroup);
    type.Operation("Exit", &MainMenuGroup::Exit);
}

void MainMenuGroup::Exit() const {
    GameConroller::QuitGame();
}

void MainMenuGroup::OnStart() {
    // A game that could not be continued comes back here with the cursor still locked.
    DesktopCursor::SetEnabled(true);
    if (GameConroller::IsFirstRun())
        firstView->SetIsVisibled(true);
}

}  // namespace hg

/*
 * Pauses and resumes the game from a key or from named operations. The player's Pause activity is
 * the state that the key goes by, and ShowPause brings the clock, the panel and the cursor into
 * line with it.
 */
#include "framework/hud/frame/PauseMenu.h"

#include "engine/data/Type.h"
#include "engine/host/Cursor.h"
#include "engine/input/Input.h"
#include "framework/core/entity/Player.h"
#include "framework/core/game/GameManager.h"
#include "framework/hud/frame/Panel.h"

namespace hg {

void UserInterface::PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Field("m_Panel", &PauseMenu::m_Panel);
    type.Field("m_MapSelectionPanel", &PauseMenu::m_MapSelectionPanel);
    type.Field("m_UseKeyToPause", &PauseMenu::m_UseKeyToPause);
    type.Field("m_PauseKey", &PauseMenu::m_PauseKey);
    type.Operation("Pause", &PauseMenu::Pause);
    type.Operation("Resume", &PauseMenu::Resume);
    type.Operation("ToggleMapSelection", &PauseMenu::ToggleMapSelection);
    type.Operation("LoadScene", &PauseMenu::LoadScene);
    type.Operation("Quit", &PauseMenu::Quit);
}

void UserInterface::PauseMenu::Pause() const {
    // The activity is forced, not requested, so the steps in ShowPause follow without a check for
    // refusal.
    GetPlayer()->Pause.ForceStart();
    ShowPause(true);
}

void UserInterface::PauseMenu::Resume() const {
    GetPlayer()->Pause.ForceStop();
    ShowPause(false);
    // The map selection can be open on top of the pause panel, so it is closed as well.
    m_MapSelectionPanel->TryShow(false);
}

void UserInterface::PauseMenu::ToggleMapSelection() const {
    m_MapSelectionPanel->TryShow(!m_MapSelectionPanel->IsVisible());
}

void UserInterface::PauseMenu::LoadScene(int index) const {
    // Resuming comes first, because pausing set the time scale to 0 and the next scene would
    // otherwise start with the clock stopped.
    Resume();
    GameManager::Instance()->StartGame(index);
}

void UserInterface::PauseMenu::Quit() const {
    GameManager::Instance()->Quit();
}

void UserInterface::PauseMenu::OnFrame() {
    if (!m_UseKeyToPause || !Input::WasPressed(m_PauseKey))
        return;
    if (GetPlayer()->Pause.Active())
        Resume();
    else
        Pause();
}

void UserInterface::PauseMenu::ShowPause(bool paused) const {
    Time::SetScale(paused ? 0.0f : 1.0f);
    m_Panel->TryShow(paused);
    // The cursor is free and visible only during a pause; in play it is locked and hidden.
    Cursor::SetLocked(!paused);
    Cursor::SetVisible(paused);
}

}  // namespace hg

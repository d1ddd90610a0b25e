#pragma once

#include "engine/input/Key.h"
#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class Panel;

/// The name is taken by the game's own pause menu.
namespace UserInterface {

/// A plain pause panel, for a scene without the game's menus. Data names it "UserInterface::PauseMenu".
class PauseMenu final : public UserInterfaceBehaviour {
public:
    static void Describe(Type<PauseMenu>& type);

    void Pause() const;
    void Resume() const;
    void ToggleMapSelection() const;

    /// By its index among the game manager's scenes.
    void LoadScene(int index) const;
    void Quit() const;

private:
    void OnFrame() override;
    void ShowPause(bool paused) const;

    Ref<Panel> m_Panel;
    Ref<Panel> m_MapSelectionPanel;
    bool m_UseKeyToPause = true;
    Key m_PauseKey = Key::Escape;
};

}  // namespace UserInterface

}  // namespace hg

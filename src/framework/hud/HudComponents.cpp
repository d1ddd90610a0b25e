#include "engine/scene/ComponentType.h"
#include "framework/FrameworkComponents.h"
#include "framework/hud/displays/PlayerVitalsGUI.h"
#include "framework/hud/displays/RadiationDisplayer.h"
#include "framework/hud/frame/MessageDisplayer.h"
#include "framework/hud/frame/Panel.h"
#include "framework/hud/frame/ScreenFader.h"
#include "framework/hud/frame/SubtitlesUI.h"
#include "framework/hud/frame/UIManager.h"

namespace hg {

void RegisterHudComponents() {
    using ComponentTypes::Register;
    Register<MessageDisplayer, Panel, ScreenFader, SubtitlesUI, UIManager>();

    Register<PlayerVitalsGUI, RadiationDisplayer>();
}

}  // namespace hg

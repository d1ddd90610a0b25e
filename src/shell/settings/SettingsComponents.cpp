/*
 * Registers the component types of the settings folder and installs the object through which the
 * framework asks for the player's options.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/settings/AskForSettings.h"
#include "shell/settings/ControllPanel.h"
#include "shell/settings/FPSDisplay.h"
#include "shell/settings/GraphicsBehaviour.h"
#include "shell/settings/SettingUITab.h"
#include "shell/settings/Settings.h"
#include "shell/settings/SettingsUtils.h"
#include "shell/settings/StoredPlayerOptions.h"

namespace hg {

void RegisterSettingsComponents() {
    ComponentTypes::Register<SettingUITab>();
    ComponentTypes::Register<ControllPanel>();
    ComponentTypes::Register<SettingsUtils>();
    ComponentTypes::Register<AskForSettings>();
    ComponentTypes::Register<MaterialGraphics>();
    ComponentTypes::Register<FPSDisplay>();
    ComponentTypes::Register<Settings>();

    // Static, so that the object outlives this call and a reference to it stays valid. It is built
    // once, however often this runs.
    static const StoredPlayerOptions options;
    PlayerOptions::Install(options);
}

}  // namespace hg

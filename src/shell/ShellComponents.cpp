/*
 * Registers the shell's component types by calling the registration function of each of its
 * folders in turn.
 */
#include "shell/ShellComponents.h"

namespace hg {

void RegisterShellComponents() {
    RegisterGameCoreComponents();
    RegisterLocalizationComponents();
    RegisterSaveComponents();
    RegisterUIComponents();
    RegisterAdsComponents();
    RegisterSettingsComponents();
    RegisterMenuComponents();
    RegisterScreenComponents();
}

}  // namespace hg

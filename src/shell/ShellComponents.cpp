#include "shell/ShellComponents.h"

namespace hg {

void RegisterShellComponents() {
    RegisterGameCoreComponents();
    RegisterLocalizationComponents();
    RegisterSaveComponents();
}

}  // namespace hg

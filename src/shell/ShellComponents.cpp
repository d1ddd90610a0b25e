#include "shell/ShellComponents.h"

namespace hg {

void RegisterShellComponents() {
    RegisterGameCoreComponents();
}

}  // namespace hg

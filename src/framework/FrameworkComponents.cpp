#include "framework/FrameworkComponents.h"

namespace hg {

void RegisterFrameworkComponents() {
    RegisterCoreComponents();
    RegisterHudComponents();
}

}  // namespace hg

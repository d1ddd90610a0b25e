#include "framework/FrameworkComponents.h"

namespace hg {

void RegisterFrameworkComponents() {
    RegisterCoreComponents();
    RegisterItemComponents();
    RegisterHudComponents();
}

}  // namespace hg

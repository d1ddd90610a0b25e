#include "framework/FrameworkComponents.h"

namespace hg {

void RegisterFrameworkComponents() {
    RegisterCoreComponents();
}

}  // namespace hg

#include "world/WorldComponents.h"

namespace hg {

void RegisterWorldComponents() {
    RegisterStoryComponents();
}

}  // namespace hg

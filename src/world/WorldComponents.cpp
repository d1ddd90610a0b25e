#include "world/WorldComponents.h"

namespace hg {

void RegisterWorldComponents() {}

}  // namespace hg

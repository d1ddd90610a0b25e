#include "app/GameComponents.h"

#include "engine/host/Engine.h"

namespace hg {

void RegisterGameComponents() {
    Engine::RegisterComponents();
}

}  // namespace hg

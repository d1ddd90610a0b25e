/*
 * Gathers the component registration of the engine and of the game's layers behind one call, which
 * Game makes before a scene loads.
 */
#include "app/GameComponents.h"

#include "engine/host/Engine.h"
#include "framework/FrameworkComponents.h"
#include "shell/ShellComponents.h"
#include "world/SaveOrder.h"
#include "world/WorldComponents.h"

namespace hg {

void RegisterGameComponents() {
    Engine::RegisterComponents();
    RegisterFrameworkComponents();
    RegisterShellComponents();
    RegisterWorldComponents();
    RegisterSaveOrder();
}

}  // namespace hg

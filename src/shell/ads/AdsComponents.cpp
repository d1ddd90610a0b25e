/*
 * Registers the advert components with the engine's component types, so that one call makes them
 * all known.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/ads/GameMonetization.h"
#include "shell/ads/Monetization.h"

namespace hg {

void RegisterAdsComponents() {
    ComponentTypes::Register<Monetization>();
    ComponentTypes::Register<MontizationUtils>();
    ComponentTypes::Register<GameMonetization>();
}

}  // namespace hg

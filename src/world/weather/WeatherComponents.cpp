/*
 * Registers the weather's component type, WeatherController, with ComponentTypes in one call.
 */
#include "engine/scene/ComponentType.h"
#include "world/WorldComponents.h"
#include "world/weather/WeatherController.h"

namespace hg {

void RegisterWeatherComponents() {
    ComponentTypes::Register<WeatherController>();
}

}  // namespace hg

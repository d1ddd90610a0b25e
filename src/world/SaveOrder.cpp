/*
 * Replaces the save controller's two lists of type names. The order of the names matters, so a new
 * type needs a deliberate place. `HollowgrinAI`, `ItemSpawner`, `MonsterSpawn` and
 * `WeatherController` stand in both.
 */
#include "world/SaveOrder.h"

#include "shell/saves/DataHandler.h"

namespace hg {

void RegisterSaveOrder() {
    DataHandler::SavableTypes = {
        "HollowgrinAI",       "GameEventController", "LevelsPartManager",        "MapChunk",    "WorldDataWatcher",
        "PlayerStatsWatcher", "PlayerSystemCore",    "PlayerInteractionHistory", "ItemSpawner", "PreparedItems",
        "MonsterSpawn",       "PreparedMonsters",    "WeatherController",
    };
    DataHandler::DiffusityTypes = {
        "AI",          "PatrolableAI", "HollowgrinAI",      "GameMonetization", "RadiationZone",
        "ItemSpawner", "MonsterSpawn", "WeatherController",
    };
}

}  // namespace hg

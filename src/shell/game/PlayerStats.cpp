/*
 * Describes the player's counters to the engine, and copies them to and from a save file as one
 * entry for each field. A new field has to be added to the description, to `Save` and to `Load`.
 */
#include "shell/game/PlayerStats.h"

#include "engine/data/Type.h"
#include "engine/storage/SaveStore.h"

namespace hg {

void PlayerStats::Describe(Type<PlayerStats>& type) {
    type.Field("TimeInGame", &PlayerStats::TimeInGame);
    type.Field("ShootsMaked", &PlayerStats::ShootsMaked);
    type.Field("ShootsHitted", &PlayerStats::ShootsHitted);
    type.Field("MonstersKilled", &PlayerStats::MonstersKilled);
    type.Field("GameDiffusity", &PlayerStats::GameDiffusity);
    type.Field("Deathes", &PlayerStats::Deathes);
}

void PlayerStats::Save(const std::filesystem::path& file) const {
    // These strings are the keys in the file. Changing one here or in `Load` alone parts the two,
    // and changing both loses touch with files saved earlier.
    SaveStore::Save("TimeInGame", TimeInGame, file);
    SaveStore::Save("ShootsMaked", ShootsMaked, file);
    SaveStore::Save("ShootsHitted", ShootsHitted, file);
    SaveStore::Save("MonstersKilled", MonstersKilled, file);
    SaveStore::Save("Deathes", Deathes, file);
    SaveStore::Save("GameDiffusity", GameDiffusity, file);
}

void PlayerStats::Load(const std::filesystem::path& file) {
    // Entries are found by key, so the order of these calls need not match `Save`.
    SaveStore::LoadInto("TimeInGame", file, TimeInGame);
    SaveStore::LoadInto("ShootsMaked", file, ShootsMaked);
    SaveStore::LoadInto("ShootsHitted", file, ShootsHitted);
    SaveStore::LoadInto("MonstersKilled", file, MonstersKilled);
    SaveStore::LoadInto("Deathes", file, Deathes);
    SaveStore::LoadInto("GameDiffusity", file, GameDiffusity);
}

}  // namespace hg

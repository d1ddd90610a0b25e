#pragma once

#include "shell/game/Difficulty.h"

#include <filesystem>

namespace hg {

/// What the player has done in one game.
struct PlayerStats {
    static void Describe(Type<PlayerStats>& type);

    void Save(const std::filesystem::path& file) const;
    void Load(const std::filesystem::path& file);

    float TimeInGame = 0.0f;  ///< Seconds of game time in which the player was free to act.
    int ShootsMaked = 0;
    int ShootsHitted = 0;
    int MonstersKilled = 0;
    ComplicationType GameDiffusity = ComplicationType::Ghost;
    int Deathes = 0;
};

/// For the one component of the scene that counts them.
class IStatsKeeper {
public:
    virtual const PlayerStats& GetStats() const = 0;

protected:
    ~IStatsKeeper() = default;
};

}  // namespace hg

#pragma once

#include "app/LaunchOptions.h"
#include "engine/host/Engine.h"

namespace hg {

inline constexpr const char* FirstScene = "Menu";

/// The engine set up for this game and the launch options, with no scene yet. The game's own window and the driver
/// both run one.
class Game final : public Engine {
public:
    /// Throws a `DataError` when the settings in the data folder cannot be used.
    Game(const LaunchOptions& options, AudioOutput sound);
};

}  // namespace hg

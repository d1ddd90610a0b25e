#pragma once

#include "engine/host/Window.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace hg {

inline constexpr const char* GameTitle = "Hollowgrin";

/// What the command line may ask of the game, whichever program runs it.
struct LaunchOptions {
    bool Touch = false;
    bool Saving = false;
    bool Offline = false;
    std::string UserFolder;             ///< Empty for the system's usual place.
    std::optional<std::uint64_t> Seed;  ///< Without one, every run is different.
    WindowOptions Window{.Title = GameTitle};
};

/// Makes `commandLine` fill in `options`, which must outlive its parsing.
void DeclareLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

}  // namespace hg

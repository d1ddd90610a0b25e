#include "app/Game.h"

#include "app/GameComponents.h"
#include "app/LaunchSwitches.h"
#include "engine/host/Application.h"
#include "engine/storage/UserFolder.h"
#include "shell/saves/DataHandler.h"

#include <filesystem>
#include <random>

namespace hg {
namespace {

namespace fs = std::filesystem;

/// The folder that holds data/ and built-data/. In the build folder they lie beside the program; an installed game
/// keeps them in share/hollowgrin/ beside its bin/. Either way they are found from the program, wherever it is run.
fs::path DataRoot() {
    fs::path program = Application::ProgramFolder();
    std::error_code missing;
    if (fs::is_directory(program / "data", missing))
        return program;
    return (program / ".." / "share" / "hollowgrin").lexically_normal();
}

EngineOptions EngineOptionsFor(const LaunchOptions& launch, AudioOutput sound) {
    const fs::path root = DataRoot();
    EngineOptions options;
    options.DataFolders = {root / "data", root / "built-data"};
    options.UserFolder = launch.UserFolder.empty() ? UserFolder::SystemDefault(GameTitle).string() : launch.UserFolder;
    options.Seed = launch.Seed ? *launch.Seed : std::random_device()();
    options.Sound = sound;
    options.Offline = launch.Offline;
    return options;
}

}  // namespace

Game::Game(const LaunchOptions& options, AudioOutput sound) : Engine(EngineOptionsFor(options, sound)) {
    RegisterGameComponents();
    Screen::SetSize(options.Window.Width, options.Window.Height);
    if (options.Touch)
        SwitchOnInEveryScene("Player", "MobileController");
    DataHandler::EnabledSaving = options.Saving;
}

}  // namespace hg

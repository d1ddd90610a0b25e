#include "app/Game.h"

#include "app/GameComponents.h"
#include "app/LaunchSwitches.h"
#include "engine/host/Application.h"
#include "engine/storage/UserFolder.h"
#include "shell/saves/DataHandler.h"

#include <random>

namespace hg {
namespace {

EngineOptions EngineOptionsFor(const LaunchOptions& launch, AudioOutput sound) {
    EngineOptions options;
    options.DataFolders = {Application::ProgramFolder() / "data", Application::ProgramFolder() / "built-data"};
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

/*
 * Starts the game silently in a temporary user folder and bakes the navigation mesh of each whole
 * scene into the built data. An exception from any step is logged in main and becomes a failing
 * exit code.
 */
#include "app/Game.h"
#include "common/ScratchFolder.h"
#include "engine/base/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/host/Application.h"
#include "engine/navigation/bake/SceneBaker.h"

#include <cstdlib>

namespace hg {
namespace {

/// Files in the folders below are pieces that scenes include.
bool IsWholeScene(const std::filesystem::path& file) {
    // "scenes/a.json" passes, "scenes/menu/a.json" does not.
    return file.parent_path() == "scenes";
}

void BakeScenes() {
    // Declared before the game, so it is destroyed after it.
    const ScratchFolder userFolder;
    const Game game({.UserFolder = userFolder.Path(), .Seed = 0}, AudioOutput::Silence);
    const SceneBaker baker(Application::ProgramFolder() / "built-data");
    for (const std::string& file : DataFiles::List("scenes", ".json")) {
        if (IsWholeScene(file) && baker.Bake(file) == SceneBaker::Outcome::Baked)
            Log::Info("Baked the navigation mesh of {}", file);
    }
}

}  // namespace
}  // namespace hg

int main() {
    try {
        hg::BakeScenes();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        hg::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

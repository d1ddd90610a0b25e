// Feeds a scene file to the game's scene loader, on the real engine with every component of the game known.

#include "app/GameComponents.h"
#include "engine/base/Log.h"
#include "engine/data/DataError.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hg;
    FuzzGame& game = TheFuzzGame(&RegisterGameComponents);
    LogCapture log;
    game.Folder.WriteData("scenes/Fuzzed.json", AsText(data, size));
    try {
        Scenes::LoadNow("Fuzzed");
    } catch (const DataError&) {
        // Faulty data is reported as such, and the scene is not entered.
    }
    // As at the end of a frame: what the load destroyed is freed, so that loads one after another do not pile up.
    Scheduler::Instance().FreeStopped();
    Objects::Instance().FreeDestroyed();
    game.Folder.Check();
    return 0;
}

// Feeds the preference file to the game as it starts, then reads and changes a few values and stops, which writes
// them back.

#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolder.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hg;
    RunInUserFolder([&] {
        UserFolder::Replace(UserFolder::PathOf(Preferences::FileName), AsText(data, size));
        Preferences preferences;
        (void)Preferences::GetInt("CurrentLanguage");
        (void)Preferences::GetFloat("Diffusity", 1.0f);
        (void)Preferences::GetString("LoadSlotName");
        (void)Preferences::HasKey("FirstRun");
        Preferences::SetInt("NewGame", 1);
        Preferences::SetString("LoadSlotName", "slot");
        Preferences::DeleteKey("WasRaised");
        (void)Preferences::Save();
    });
    return 0;
}

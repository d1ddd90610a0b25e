// Feeds the translation table to the game, then translates a phrase of it and a few others in both languages.

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolder.h"
#include "fuzz/FuzzFolder.h"
#include "shell/localization/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hg;
    FuzzGame& game = TheFuzzGame(&Localization::Init);
    LogCapture log;
    const std::string_view text = AsText(data, size);
    Localization::ParseText(text);
    const std::string_view firstCell = text.substr(0, std::min(text.find_first_of("|\n"), text.size()));
    for (const LanguageType language : {LanguageType::eng, LanguageType::ru}) {
        Localization::SetCurrentLanguage(language);
        for (const std::string_view phrase :
             {firstCell, std::string_view("Continue"), std::string_view("#12"), std::string_view("line\nbreak")})
            (void)Localization::Translate(phrase);
    }
    game.Folder.Check();
    return 0;
}

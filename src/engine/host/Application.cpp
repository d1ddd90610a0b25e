#include "engine/host/Application.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <memory>

namespace hg {

std::string_view Application::Version() {
    return HG_VERSION;
}

std::filesystem::path Application::ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

void Application::OpenAddress(std::string_view address) {
    // The system's opener would as readily run a local file, or take a leading dash for an option.
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Error("'{}' is not a web or mail address", address);
        return;
    }
    Instance().m_addressToOpen = address;
}

}  // namespace hg

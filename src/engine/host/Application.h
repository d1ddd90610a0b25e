#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace hg {

/// The running program, and what it may ask of the system around it.
class Application final : public Service<Application> {
public:
    explicit Application(bool offline) : m_offline(offline) {}

    /// Needs no engine.
    static std::string_view Version();

    /// The folder that holds the executable. Needs no engine.
    static std::filesystem::path ProgramFolder();

    static bool IsNetworkReachable() { return !Instance().m_offline; }

    /// Has the system open a web or mail address. Anything else is refused with an error in the log.
    static void OpenAddress(std::string_view address);

    /// The program ends after this frame.
    static void Quit() { Instance().m_quitting = true; }
    static bool IsQuitting() { return Instance().m_quitting; }

    /// The most frames to run in a second. With 0 or less only the display sets the pace.
    static int TargetFrameRate() { return Instance().m_targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Instance().m_targetFrameRate = rate; }

    /// For the window: the address last asked for, once; otherwise empty.
    static std::string TakeAddressToOpen() { return std::exchange(Instance().m_addressToOpen, {}); }

private:
    bool m_offline;
    bool m_quitting = false;
    int m_targetFrameRate = 0;
    std::string m_addressToOpen;
};

}  // namespace hg

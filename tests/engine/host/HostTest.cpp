/*
 * Tests the host layer against the real process environment and clock. For addresses, a script
 * placed first in PATH takes the place of the system's opener and leaves its argument in a file,
 * which the test polls because the script runs as a process of its own. For pacing, the times
 * returned by successive waits are added up.
 */
#include "engine/host/Application.h"
#include "engine/host/FramePacer.h"
#include "support/WindowTest.h"

#include <cstdlib>
#include <fstream>
#include <thread>

namespace hg {
namespace {

namespace fs = std::filesystem;

/// Stands in for the system's opener while it lives, and writes down its first argument.
class FakeOpener {
public:
    FakeOpener() {
        // The script writes to a second name and then renames it, so the reader finds either no
        // file or a finished one.
        const fs::path script =
            m_folder.Write("xdg-open", "#!/bin/sh\necho \"$1\" > \"$0.new\"; mv \"$0.new\" \"$0.got\"");
        fs::permissions(script, fs::perms::owner_all);
        // The script's folder goes in front to be found first. The old PATH stays behind it
        // because the script itself needs mv. m_oldPath was filled before this body ran, so it
        // holds the value without the folder.
        setenv("PATH", fmt::format("{}:{}", m_folder.Path().string(), m_oldPath).c_str(), 1);
    }

    ~FakeOpener() { setenv("PATH", m_oldPath.c_str(), 1); }

    // Polls for up to 3000 x 10 ms, or 30 seconds, and returns an empty string if nothing arrives.
    std::string WaitForAddress() const {
        std::string address;
        for (int tries = 0; tries < 3000; ++tries) {
            if (std::getline(std::ifstream(m_folder.Path() / "xdg-open.got"), address))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return address;
    }

private:
    TemporaryFolder m_folder;
    std::string m_oldPath = std::getenv("PATH");
};

using HostTest = WindowTest;

TEST_F(HostTest, OnlyAWebAddressReachesTheSystemAndNoShellReadsIt) {
    const FakeOpener opener;
    // A shell would split this at the space and the semicolon and run the bracketed part. Arriving
    // unchanged shows that it travelled as one argument.
    const std::string address = "https://example.org/?a=1 b; $(exit) 'c'";
    Application::OpenAddress(address);
    Application::OpenAddress("/usr/bin/env");
    Window::Instance().Poll();

    EXPECT_EQ(opener.WaitForAddress(), address);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("/usr/bin/env")));
}

TEST_F(HostTest, FramesComeNoSoonerThanTheTargetRateAllows) {
    Application::SetTargetFrameRate(100);
    FramePacer pacer;
    float seconds = 0.0f;
    for (int frame = 0; frame < 10; ++frame)
        seconds += pacer.WaitForNextFrame();
    // Ten frames at 100 a second take 0.1 s; the small slack absorbs rounding in the float sum.
    EXPECT_GE(seconds, 0.0999f);
}

}  // namespace
}  // namespace hg

/*
 * Runs the game from the command line: parse the options, open the window, and run frames until
 * the application quits. An exception that reaches main is logged and becomes a failing exit code.
 */
#include "app/GameWindow.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace hg {
namespace {

int Play(int argc, char** argv) {
    LaunchOptions options;
    CLI::App commandLine("Hollowgrin, a first-person survival horror.");
    DeclareLaunchOptions(commandLine, options);
    // The macro itself returns from Play after --help, --version or a bad argument, so no window
    // opens then.
    CLI11_PARSE(commandLine, argc, argv);

    GameWindow window(options);
    while (!Application::IsQuitting())
        window.RunFrame();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hg

int main(int argc, char** argv) {
    try {
        return hg::Play(argc, argv);
    } catch (const std::exception& error) {
        hg::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

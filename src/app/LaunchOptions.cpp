/*
 * Binds the command line's switches to the fields of a LaunchOptions. Most are written straight
 * into their field by the parser, while the window's size and fullscreen mode go through
 * callbacks, because one needs checking and the other sets an enum. Declaring only stores
 * references, so the options change when the command line is parsed.
 */
#include "app/LaunchOptions.h"

#include "engine/base/Text.h"
#include "engine/host/Application.h"

#include <CLI/CLI.hpp>

namespace hg {
namespace {

constexpr int LongestSide = 8192;

int ReadSide(std::string_view text) {
    const std::optional<int> pixels = ParseInt(text);
    if (!pixels || *pixels < 1 || *pixels > LongestSide)
        throw CLI::ValidationError("--window", fmt::format("expected WxH, each from 1 to {}", LongestSide));
    return *pixels;
}

void ReadSize(std::string_view text, WindowOptions& window) {
    const std::size_t cross = text.find('x');
    window.Width = ReadSide(text.substr(0, cross));
    // Adding 1 to npos would wrap round to 0 and read the whole text again, so that "800" would
    // pass as 800 by 800.
    window.Height = ReadSide(cross == std::string_view::npos ? "" : text.substr(cross + 1));
}

}  // namespace

void DeclareLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    const auto setSize = [&options](const std::string& text) { ReadSize(text, options.Window); };
    const auto goFullscreen = [&options] { options.Window.Mode = WindowMode::Fullscreen; };

    commandLine.set_version_flag("--version", fmt::format("{} {}", GameTitle, Application::Version()));
    commandLine.add_flag("--touch", options.Touch, "Play with the touch controls");
    commandLine.add_flag("--saving", options.Saving, "Let the game write saves");
    commandLine.add_flag("--offline", options.Offline, "Behave as if there were no network");
    commandLine.add_option("--data-dir", options.UserFolder, "Keep preferences and saves here")->type_name("DIR");
    commandLine.add_option_function<std::string>("--window", setSize, "The size in pixels")->type_name("WxH");
    commandLine.add_flag_callback("--fullscreen", goFullscreen, "Fill the screen (F11 switches at any time)");
    commandLine.add_option("--seed", options.Seed, "Start the random numbers from here")->type_name("N");
}

}  // namespace hg

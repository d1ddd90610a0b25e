/*
 * Holds the settings of a scripted run, which by default has a fixed seed and does not render.
 */
#pragma once

#include "app/LaunchOptions.h"

#include <filesystem>

namespace hg {

struct DriverOptions {
    LaunchOptions Launch{.Seed = 0};
    std::filesystem::path Script;
    std::filesystem::path Report;  ///< Empty for none.
    int FramesPerSecond = 60;
    bool Render = false;
    bool Describe = false;
};

}  // namespace hg

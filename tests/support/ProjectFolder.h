#pragma once

#include <filesystem>

namespace hg {

/// The root of the checkout, which holds data/ and tests/.
std::filesystem::path ProjectFolder();

/// Where the test programs are, beside the data that the build makes.
std::filesystem::path BuildFolder();

}  // namespace hg

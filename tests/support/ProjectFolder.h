#pragma once

#include <filesystem>

namespace hg {

/// The root of the checkout, which holds data/ and tests/.
std::filesystem::path ProjectFolder();

}  // namespace hg

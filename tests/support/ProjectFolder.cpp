/*
 * Takes the project folder from a build-time definition and the build folder from the running
 * executable's own link, so neither depends on the working directory.
 */
#include "support/ProjectFolder.h"

namespace hg {

std::filesystem::path ProjectFolder() {
    return HG_PROJECT_FOLDER;
}

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace hg

#include "support/ProjectFolder.h"

namespace hg {

std::filesystem::path ProjectFolder() {
    return HG_PROJECT_FOLDER;
}

}  // namespace hg

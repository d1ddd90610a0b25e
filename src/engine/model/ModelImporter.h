#pragma once

#include "engine/data/Data.h"

#include <string>

namespace hg {

/// The `Resources` importer of ".glb" files. It registers what the file holds as "file#name", and returns its nodes
/// as a template: an empty root, with the file's top nodes as children.
Data ImportModel(const std::string& path);

}  // namespace hg

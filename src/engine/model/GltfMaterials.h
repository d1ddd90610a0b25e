#pragma once

namespace hg {

class GltfFile;

/// Registers each material and each embedded picture of a file. Pictures beside it are shared with other files.
void ImportMaterials(const GltfFile& file);

}  // namespace hg

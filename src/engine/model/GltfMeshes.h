#pragma once

namespace hg {

class GltfFile;

/// Registers each mesh of a file, with one sub-mesh for each primitive and the bones of the node that uses it.
void ImportMeshes(const GltfFile& file);

}  // namespace hg

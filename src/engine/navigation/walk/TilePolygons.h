#pragma once

#include "engine/navigation/bake/BakedMesh.h"
#include "engine/navigation/walk/Footprint.h"

#include <span>

class dtNavMesh;

namespace hg {

/// Turns the cells of a tile into polygons, leaving out what the footprints block, and puts them into `mesh` in place
/// of those that the tile had. A tile too intricate for that is logged and left empty.
void LayTile(dtNavMesh& mesh, const BakedTile& tile, const BakeSettings& settings,
             std::span<const Footprint> footprints);

}  // namespace hg

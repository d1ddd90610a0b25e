#pragma once

#include "engine/navigation/bake/BakedMesh.h"
#include "engine/navigation/walk/Footprint.h"

#include <memory>
#include <span>

class dtNavMesh;

namespace hg {

/// A tile's polygons in the form that the mesh takes them.
class TracedTile {
public:
    /// A tile with nothing to walk on.
    static TracedTile Empty() { return TracedTile(true); }

    /// A tile too intricate to trace.
    static TracedTile Failed() { return TracedTile(false); }

    /// Takes over data allocated by the library.
    TracedTile(unsigned char* data, int size) : m_data(data), m_size(size), m_isTraced(true) {}

    bool IsTraced() const { return m_isTraced; }

    /// Gives the data to `mesh` in place of what the tile had there.
    bool PutInto(dtNavMesh& mesh, const BakedTile& tile);

private:
    struct Release {
        void operator()(unsigned char* data) const;
    };

    explicit TracedTile(bool isTraced) : m_isTraced(isTraced) {}

    std::unique_ptr<unsigned char, Release> m_data;
    int m_size = 0;
    bool m_isTraced = false;
};

/// Turns the cells of a tile into polygons, leaving out what the footprints block. Touches no mesh, so tiles can be
/// traced side by side; `maxPolygons` is the most that the mesh has room for in one tile.
TracedTile TraceTile(const BakedTile& tile, const BakeSettings& settings, std::span<const Footprint> footprints,
                     int maxPolygons);

/// Puts a traced tile into `mesh` in place of what it had there. A tile that failed is logged and left empty.
void PutTile(dtNavMesh& mesh, const BakedTile& tile, TracedTile traced);

}  // namespace hg

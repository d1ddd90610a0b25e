#pragma once

#include <DetourNavMesh.h>

#include <vector>

namespace hg {

/// Numbers the connected pieces of a mesh. Knowing them, no search has to comb the level for a path that is not there.
class Islands {
public:
    explicit Islands(const dtNavMesh& mesh) : m_mesh(mesh) {}

    /// To be called whenever tiles have changed.
    void Survey();

    int Of(dtPolyRef polygon) const { return m_islands[IndexOf(polygon)]; }

private:
    std::size_t IndexOf(dtPolyRef polygon) const {
        return m_firstOfTile[m_mesh.decodePolyIdTile(polygon)] + m_mesh.decodePolyIdPoly(polygon);
    }

    void Flood(dtPolyRef start, int island);

    const dtNavMesh& m_mesh;
    std::vector<std::size_t> m_firstOfTile;
    std::vector<int> m_islands;  ///< By polygon, tile after tile.
    std::vector<dtPolyRef> m_frontier;
};

}  // namespace hg

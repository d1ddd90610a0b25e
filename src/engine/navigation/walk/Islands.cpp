/*
 * Gives polygons that are joined by links the same number, by flooding outward from each polygon
 * that has none yet. Survey sets aside a slot for every polygon of every tile before the first
 * flood, because links lead into other tiles, whose slots must already exist.
 */
#include "engine/navigation/walk/Islands.h"

namespace hg {
namespace {

constexpr int Unvisited = -1;

int PolygonCount(const dtMeshTile& tile) {
    return tile.header ? tile.header->polyCount : 0;
}

}  // namespace

void Islands::Survey() {
    m_firstOfTile.clear();
    m_islands.clear();
    for (int index = 0; index < m_mesh.getMaxTiles(); ++index) {
        // Tiles without polygons get an entry too, so a decoded tile index fits directly: counts
        // of 3, 0 and 5 start at 0, 3 and 3.
        m_firstOfTile.push_back(m_islands.size());
        m_islands.insert(m_islands.end(), PolygonCount(*m_mesh.getTile(index)), Unvisited);
    }

    int islandCount = 0;
    for (int index = 0; index < m_mesh.getMaxTiles(); ++index) {
        const dtMeshTile& tile = *m_mesh.getTile(index);
        for (int polygon = 0; polygon < PolygonCount(tile); ++polygon) {
            if (m_islands[m_firstOfTile[index] + polygon] == Unvisited)
                Flood(m_mesh.getPolyRefBase(&tile) + polygon, islandCount++);
        }
    }
}

void Islands::Flood(dtPolyRef start, int island) {
    const auto visit = [&](dtPolyRef polygon) {
        if (Of(polygon) != Unvisited)
            return;
        // Numbered on entering the frontier, not on leaving it, so no polygon is queued twice.
        m_islands[IndexOf(polygon)] = island;
        m_frontier.push_back(polygon);
    };

    visit(start);
    while (!m_frontier.empty()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        m_mesh.getTileAndPolyByRefUnsafe(m_frontier.back(), &tile, &polygon);
        m_frontier.pop_back();
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            visit(tile->links[link].ref);
    }
}

}  // namespace hg

#pragma once

#include "engine/model/Mesh.h"
#include "engine/terrain/PlantGrid.h"
#include "engine/terrain/PlantKind.h"
#include "engine/terrain/TerrainData.h"

namespace hg {

class DensityMap;

/// The plants of a terrain. They are scattered when it is loaded, in the same way on every run and at every quality.
class VegetationData final : public Asset {
public:
    static void Describe(Type<VegetationData>& type);
    void OnLoaded() override;

    const TerrainData& Ground() const { return *m_terrain; }
    const std::vector<PlantKind>& Kinds() const { return m_kinds; }

    /// The plants of one kind, by its index.
    const PlantGrid& Plants(std::size_t kind) const { return m_plants.at(kind); }

    /// The plants of every kind, in the order of the kinds.
    const std::vector<PlantGrid>& AllPlants() const { return m_plants; }

    /// An upright prism for each trunk, to collide with.
    const Mesh& Trunks() const { return m_trunks; }

private:
    void Scatter(std::size_t kindIndex, RandomGenerator& random, const DensityMap& map);
    Plant MakePlant(const PlantKind& kind, Vector2 place, RandomGenerator& random) const;

    /// What a plant draws from `random`, in the order in which every try draws it. Its foot is left at the corner.
    static Plant DrawPlant(const PlantKind& kind, RandomGenerator& random);
    Vector3 FootAt(Vector2 place) const;
    bool CanGrow(const PlantKind& kind, Vector3 foot) const;
    void BuildTrunks();

    Ref<TerrainData> m_terrain;
    int m_seed = 1;
    std::vector<PlantKind> m_kinds;  ///< Earlier ones are given their room first.
    std::vector<PlantGrid> m_plants;
    Mesh m_trunks;
};

}  // namespace hg

#include "engine/terrain/VegetationData.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"
#include "engine/model/Picture.h"

#include <fmt/core.h>

#include <map>
#include <string>

namespace hg {

/// How much of a kind's density each place on the terrain has.
class DensityMap {
public:
    DensityMap(const Picture* picture, MapChannel channel)
        : m_picture(picture ? *picture : White()), m_channel(channel) {}

    /// `place` runs from 0 to 1 along x and z.
    float At(Vector2 place) const {
        // Asked once for every try at a plant, so it reads the pixel without a checked lookup.
        const int x = Clamp(ToInt(place.x * static_cast<float>(m_picture.Width)), 0, m_picture.Width - 1);
        const int y = Clamp(ToInt((1.0f - place.y) * static_cast<float>(m_picture.Height)), 0, m_picture.Height - 1);
        const Color color = ToColor(m_picture.Pixels[static_cast<std::size_t>(y) * m_picture.Width + x]);
        return std::array{color.R, color.G, color.B}.at(static_cast<std::size_t>(m_channel));
    }

private:
    static const Picture& White() {
        static const Picture white{1, 1, {ToColor32(Colors::White)}};
        return white;
    }

    const Picture& m_picture;
    MapChannel m_channel;
};

namespace {

constexpr float MaxPlantsOfKind = 2e6f;

/// Kinds often share one map, which is read only once.
class DensityPictures {
public:
    /// None for a kind that grows evenly everywhere.
    const Picture* For(const PlantKind& kind) {
        if (kind.DensityMap.empty())
            return nullptr;
        auto found = m_pictures.find(kind.DensityMap);
        if (found == m_pictures.end()) {
            Picture picture =
                InFile(kind.DensityMap, [&] { return Picture::Decode(DataFiles::Read(kind.DensityMap)); });
            found = m_pictures.emplace(kind.DensityMap, std::move(picture)).first;
        }
        return &found->second;
    }

private:
    std::map<std::string, Picture, std::less<>> m_pictures;
};

void AppendTrunk(Mesh& mesh, Vector3 foot, float radius, float height) {
    constexpr std::uint32_t Sides = 6;

    // It goes on into the ground, so that there is no gap on the low side of a slope.
    constexpr float RootDepth = 0.5f;

    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (std::uint32_t side = 0; side < Sides; ++side) {
        const float angle = 2.0f * Pi * static_cast<float>(side) / Sides;
        const Vector3 edge = foot + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * radius;
        mesh.Positions.insert(mesh.Positions.end(), {edge + Axis::Down * RootDepth, edge + Axis::Up * height});

        const std::uint32_t low = first + side * 2;
        const std::uint32_t nextLow = first + (side + 1) % Sides * 2;
        mesh.Indices.insert(mesh.Indices.end(), {low, low + 1, nextLow, nextLow, low + 1, nextLow + 1});
        if (low != first && nextLow != first)
            mesh.Indices.insert(mesh.Indices.end(), {first + 1, nextLow + 1, low + 1});
    }
}

}  // namespace

void VegetationData::Describe(Type<VegetationData>& type) {
    type.Field("Terrain", &VegetationData::m_terrain);
    type.Field("Seed", &VegetationData::m_seed);
    type.Field("Kinds", &VegetationData::m_kinds);
}

void VegetationData::OnLoaded() {
    if (!m_terrain)
        throw DataError("'Terrain' is required");
    m_plants.assign(m_kinds.size(), PlantGrid(m_terrain->Size()));

    // A generator for each kind, so that tuning the grass does not move the trees.
    std::vector<RandomGenerator> generators;
    for (std::size_t index = 0; index < m_kinds.size(); ++index) {
        RandomGenerator& random = generators.emplace_back((static_cast<std::uint64_t>(m_seed) << 32U) + index);
        for (const Vector2 place : m_kinds[index].Positions)
            m_plants[index].Add(MakePlant(m_kinds[index], place, random));
    }
    DensityPictures pictures;
    for (std::size_t index = 0; index < m_kinds.size(); ++index) {
        InField(fmt::format("Kinds[{}]", index), [&] {
            m_kinds[index].LoadModel();
            Scatter(index, generators[index], DensityMap(pictures.For(m_kinds[index]), m_kinds[index].Channel));
        });
    }
    BuildTrunks();
}

void VegetationData::Scatter(std::size_t kindIndex, RandomGenerator& random, const DensityMap& map) {
    const PlantKind& kind = m_kinds[kindIndex];
    const Vector2 size(m_terrain->Size().x, m_terrain->Size().z);
    const float tries = kind.Density * size.x * size.y;
    if (tries > MaxPlantsOfKind)
        throw DataError("'Density' asks for too many plants");

    for (int left = RoundToInt(tries); left > 0; --left) {
        // Every try draws the same numbers, so that repainting one corner of the map leaves the rest as it was.
        const Vector2 place{random.Value(), random.Value()};
        const float luck = random.Value();
        Plant plant = DrawPlant(kind, random);
        // Most tries fail here, so the terrain is asked for its height only after.
        if (luck < map.At(place)) {
            plant.Position = FootAt(place * size);
            if (CanGrow(kind, plant.Position))
                m_plants[kindIndex].Add(plant);
        }
    }
}

Plant VegetationData::MakePlant(const PlantKind& kind, Vector2 place, RandomGenerator& random) const {
    Plant plant = DrawPlant(kind, random);
    plant.Position = FootAt(place);
    return plant;
}

Plant VegetationData::DrawPlant(const PlantKind& kind, RandomGenerator& random) {
    return {.Scale = kind.Scale.Pick(random), .Turn = random.Range(-Pi, Pi), .Rank = random.Value()};
}

Vector3 VegetationData::FootAt(Vector2 place) const {
    return {place.x, m_terrain->HeightAt(place.x, place.y), place.y};
}

bool VegetationData::CanGrow(const PlantKind& kind, Vector3 foot) const {
    if (m_terrain->NormalAt(foot.x, foot.z).y < std::cos(ToRadians(kind.MaxSlope)))
        return false;
    bool hasRoom = true;
    for (std::size_t other = 0; other < m_kinds.size() && kind.Spacing > 0.0f; ++other) {
        if (m_kinds[other].HasTrunk())
            m_plants[other].ForEachNear(foot, kind.Spacing, [&](const Plant&) { hasRoom = false; });
    }
    return hasRoom;
}

void VegetationData::BuildTrunks() {
    for (std::size_t index = 0; index < m_kinds.size(); ++index) {
        const PlantKind& kind = m_kinds[index];
        if (!kind.HasTrunk())
            continue;
        for (const Plant& plant : m_plants[index].All())
            AppendTrunk(m_trunks, plant.Position, kind.TrunkRadius * plant.Scale, kind.TrunkHeight * plant.Scale);
    }
    m_trunks.Measure();
}

}  // namespace hg

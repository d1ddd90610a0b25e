#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Context.h"
#include "engine/data/FloatRange.h"

#include <string>
#include <vector>

namespace hg {

class Material;
struct Mesh;

template <class E>
class EnumType;

enum class MapChannel { Red, Green, Blue };
void Describe(EnumType<MapChannel>& type);

/// One kind of plant: what it looks like, and the rules for where it grows. Lengths are in metres at a scale of 1.
struct PlantKind {
    static void Describe(Type<PlantKind>& type);

    /// Fills in the meshes and the materials. A model without a node "Near" is a `DataError`.
    void LoadModel();

    bool HasTrunk() const { return TrunkRadius > 0.0f; }

    std::string Model;
    FloatRange Scale{0.8f, 1.2f};
    float Sway = 0.0f;  ///< The "_Turbulence" that its materials start with; 1 is a fresh wind.

    std::vector<Vector2> Positions;  ///< The x and z, from the terrain's corner, of plants that are placed by hand.
    float Density = 0.0f;            ///< Scattered plants to a square metre, where the map is at its brightest.
    std::string DensityMap;          ///< A picture laid over the terrain like its own maps. Without one it is even.
    MapChannel Channel = MapChannel::Red;
    float MaxSlope = 40.0f;  ///< Degrees.
    float Spacing = 0.0f;    ///< None is scattered this near to a trunk.

    float TrunkRadius = 0.0f;  ///< A plant without a trunk is not solid, and low quality levels thin it out.
    float TrunkHeight = 4.0f;

    float FarDistance = 25.0f;  ///< From here on the model's node "Far" is shown, if it has one.
    float MaxDistance = 0.0f;   ///< Scaled by the quality level; 0 for no limit but the fog.

    Ref<Mesh> NearMesh;
    Ref<Mesh> FarMesh;
    std::vector<Ref<Material>> Materials;  ///< Of either mesh.
};

}  // namespace hg

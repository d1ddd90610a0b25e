/*
 * Ties a plant kind's fields to their names in data, and turns its Model path into meshes and
 * materials. LoadModel takes the near mesh and the materials from the node "Near" and uses that
 * mesh again when there is no "Far". It reads Model and Sway, so both must be filled in first.
 */
#include "engine/terrain/PlantKind.h"

#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/model/Mesh.h"

namespace hg {
namespace {

// Looks at direct children only, and the first of that name wins. The result points into `model`,
// and is null when nothing matches.
const Data* FindNode(const Data& model, std::string_view name) {
    for (const Data& node : model.At("children").AsList()) {
        if (node.At("name").AsText() == name)
            return &node;
    }
    return nullptr;
}

}  // namespace

void Describe(EnumType<MapChannel>& type) {
    type.Value("Red", MapChannel::Red);
    type.Value("Green", MapChannel::Green);
    type.Value("Blue", MapChannel::Blue);
}

void PlantKind::Describe(Type<PlantKind>& type) {
    type.Field("Model", &PlantKind::Model);
    type.Field("Scale", &PlantKind::Scale);
    type.Field("Sway", &PlantKind::Sway);
    type.Field("Positions", &PlantKind::Positions);
    type.Field("Density", &PlantKind::Density);
    type.Field("DensityMap", &PlantKind::DensityMap);
    type.Field("Channel", &PlantKind::Channel);
    type.Field("MaxSlope", &PlantKind::MaxSlope);
    type.Field("Spacing", &PlantKind::Spacing);
    type.Field("TrunkRadius", &PlantKind::TrunkRadius);
    type.Field("TrunkHeight", &PlantKind::TrunkHeight);
    type.Field("FarDistance", &PlantKind::FarDistance);
    type.Field("MaxDistance", &PlantKind::MaxDistance);
}

void PlantKind::LoadModel() {
    const Data& model = Resources::Document(Model);
    const Data* near = FindNode(model, "Near");
    if (!near)
        throw DataError("a plant's model needs a node called 'Near'");

    const Data& renderer = near->At("components").At("MeshRenderer");
    NearMesh = Resources::Load<Mesh>(renderer.At("Mesh").AsText());
    // A Model of "tree" has its far mesh loaded as "tree#Far".
    FarMesh = FindNode(model, "Far") ? Resources::Load<Mesh>(Model + "#Far") : NearMesh;
    // This appends, so a second call on the same kind would list its materials twice.
    for (const Data& path : renderer.At("Materials").AsList()) {
        Materials.push_back(Resources::Load<Material>(path.AsText()));
        // At 0 the material keeps the "_Turbulence" it was loaded with.
        if (Sway > 0.0f)
            Materials.back()->SetFloat("_Turbulence", Sway);
    }
}

}  // namespace hg

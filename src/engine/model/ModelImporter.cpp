/*
 * Turns the node tree of a glTF file into a template of nested objects, and has the file's
 * materials, meshes and clips registered. A recursive walk from the scene's top nodes writes name,
 * pose, components and children for each node. Components refer to meshes and materials by asset
 * path, so the tree can be written before those are registered.
 */
#include "engine/model/ModelImporter.h"

#include "engine/data/Codec.h"
#include "engine/model/GltfClips.h"
#include "engine/model/GltfFile.h"
#include "engine/model/GltfMaterials.h"
#include "engine/model/GltfMeshes.h"

#include <fmt/core.h>

#include <set>

namespace hg {
namespace {

constexpr std::string_view CollisionPrefix = "Collision";

/// The stand-in that vegetation shows at a distance. A model placed by itself shows only its full form.
constexpr std::string_view DistantForm = "Far";

constexpr int MaxDepth = 64;

template <class Vector>
Vector ReadVector(const std::vector<double>& numbers) {
    // The vector type sets the count: 3 for a position or scale, 4 for a rotation.
    if (std::ssize(numbers) != Vector::length())
        throw DataError("a node's pose has the wrong number of values");
    Vector vector;
    for (int index = 0; index < Vector::length(); ++index)
        vector[index] = static_cast<float>(numbers[static_cast<std::size_t>(index)]);
    return vector;
}

void WritePose(const tinygltf::Node& node, Data& object) {
    if (!node.matrix.empty())
        throw DataError(fmt::format("node '{}' has a matrix in place of a position, rotation and scale", node.name));
    if (!node.translation.empty())
        object.Set("position", ToData(Mirrored(ReadVector<Vector3>(node.translation))));
    if (!node.rotation.empty()) {
        const auto q = ReadVector<Vector4>(node.rotation);
        // This is the rotation as seen in a mirror that flips x: a turn about x stays as it is,
        // while turns about y and z run the other way. The scale below needs no such change, as
        // mirroring leaves lengths along the axes alone.
        object.Set("rotation", Data::List{q.x, -q.y, -q.z, q.w});
    }
    if (!node.scale.empty())
        object.Set("scale", ToData(ReadVector<Vector3>(node.scale)));
}

class TemplateWriter {
public:
    explicit TemplateWriter(const GltfFile& file) : m_file(file), m_model(file.Model()) {}

    Data Root() {
        // The default scene is negative when the file names none, and then the first one is taken.
        const tinygltf::Scene& scene = GltfFile::At(m_model.scenes, std::max(m_model.defaultScene, 0));
        return Data::Record{{"children", Objects(scene.nodes, 0)}};
    }

private:
    Data Objects(const std::vector<int>& nodes, int depth) {
        Data::List objects;
        for (const int node : nodes)
            objects.push_back(Object(node, depth));
        return objects;
    }

    Data Object(int index, int depth) {
        // The set spans the whole walk, so a node with two parents is refused as well as a loop.
        // Top nodes have depth 0, so 65 levels pass.
        if (!m_visited.insert(index).second || depth > MaxDepth)
            throw DataError("the nodes form a loop, or are nested too deep");
        const tinygltf::Node& node = GltfFile::At(m_model.nodes, index);

        Data object;
        object.Set("name", GltfFile::NameAt(m_model.nodes, index));
        WritePose(node, object);
        // A distant form keeps its object, pose and children, but gets nothing that would show it.
        if (node.mesh >= 0 && node.name != DistantForm)
            object.Set("components", Components(node));
        if (!node.children.empty())
            object.Set("children", Objects(node.children, depth + 1));
        return object;
    }

    Data Components(const tinygltf::Node& node) const {
        Data fields;
        fields.Set("Mesh", m_file.AssetPath(m_model.meshes, node.mesh));
        // A collision mesh becomes a collider in place of a renderer, so it needs no materials.
        if (node.name.starts_with(CollisionPrefix))
            return Data::Record{{"MeshCollider", fields}};

        fields.Set("Materials", Materials(GltfFile::At(m_model.meshes, node.mesh)));
        if (node.skin < 0)
            return Data::Record{{"MeshRenderer", fields}};

        fields.Set("Skeleton", "~");
        return Data::Record{{"SkinnedMeshRenderer", fields}};
    }

    Data Materials(const tinygltf::Mesh& mesh) const {
        Data::List paths;
        // One path for each primitive, in order, since each primitive becomes a sub-mesh. One
        // without a material still takes its place in the list, or the later ones would shift.
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            const bool hasOwn = primitive.material >= 0;
            paths.emplace_back(hasOwn ? m_file.AssetPath(m_model.materials, primitive.material) : PlainMaterial);
        }
        return paths;
    }

    static constexpr const char* PlainMaterial = "materials/plain.json";

    // Both references point into the caller's file, which must outlive the writer.
    const GltfFile& m_file;
    const tinygltf::Model& m_model;
    std::set<int> m_visited;
};

}  // namespace

Data ImportModel(const std::string& path) {
    const GltfFile file(path);
    // The tree comes first, so a file with bad nodes throws before the importers below register
    // anything.
    Data root = TemplateWriter(file).Root();
    ImportMaterials(file);
    ImportMeshes(file);
    ImportClips(file);
    return root;
}

}  // namespace hg

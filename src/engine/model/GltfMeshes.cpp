/*
 * Builds one mesh for each mesh of the model, by joining its primitives as submeshes of shared
 * vertex lists. `ReadMesh` first reads the bones of a skin that is used with the mesh, then lets a
 * `PrimitiveReader` turn each primitive into a small mesh, which `AddSubMesh` appends. Mirroring
 * touches three things that have to stay in step: the vectors, the winding of the triangles and
 * the bind poses.
 */
#include "engine/model/GltfMeshes.h"

#include "engine/data/Resources.h"
#include "engine/model/GltfFile.h"
#include "engine/model/Mesh.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <numeric>

namespace hg {
namespace {

constexpr Color32 NoTint{255, 255, 255, 255};
constexpr int MatrixSize = 16;

/// Reads one primitive as a mesh of its own, in which every list of vertex values is filled.
class PrimitiveReader {
public:
    // Keeps references to the file and the primitive, so both have to outlive the reader.
    PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive) : m_file(file), m_primitive(primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !Has("POSITION"))
            throw DataError("a mesh is not made of triangles");
        // The other attributes are measured against this count. It is the file's own claim until
        // the positions are read.
        m_vertexCount = GltfFile::At(file.Model().accessors, Accessor("POSITION")).count;
    }

    Mesh Read(std::size_t boneCount) const {
        Mesh mesh;
        // Positions come first: reading them proves that the buffer really holds `m_vertexCount`
        // vertices, before the other lists are sized by that number.
        mesh.Positions = Vectors("POSITION");
        mesh.Indices = Indices();
        // Computed normals start from positions that are mirrored and triangles that are already
        // rewound.
        if (Has("NORMAL"))
            mesh.Normals = Vectors("NORMAL");
        else
            mesh.ComputeNormals();
        mesh.Uvs = Uvs();
        mesh.Colors = Colors();
        if (boneCount > 0)
            mesh.Skin = Skin(boneCount);
        return mesh;
    }

private:
    bool Has(const char* attribute) const { return m_primitive.attributes.contains(attribute); }

    int Accessor(const char* attribute) const {
        if (!Has(attribute))
            throw DataError(fmt::format("a mesh has no {}", attribute));
        return m_primitive.attributes.at(attribute);
    }

    std::vector<float> Floats(const char* attribute, int components) const {
        std::vector<float> numbers = m_file.Floats(Accessor(attribute), components);
        if (numbers.size() != m_vertexCount * components)
            throw DataError(fmt::format("a mesh has not one {} for each vertex", attribute));
        return numbers;
    }

    std::vector<Vector3> Vectors(const char* attribute) const {
        const std::vector<float> numbers = Floats(attribute, 3);
        std::vector<Vector3> vectors(m_vertexCount);
        for (std::size_t vertex = 0; vertex < m_vertexCount; ++vertex)
            vectors[vertex] = Mirrored(glm::make_vec3(&numbers[vertex * 3]));
        return vectors;
    }

    std::vector<Vector2> Uvs() const {
        std::vector<Vector2> uvs(m_vertexCount);
        // A mesh without coordinates still gets one entry per vertex, so that the lists stay
        // equally long when primitives are joined.
        if (!Has("TEXCOORD_0"))
            return uvs;
        const std::vector<float> numbers = Floats("TEXCOORD_0", 2);
        for (std::size_t vertex = 0; vertex < m_vertexCount; ++vertex)
            uvs[vertex] = glm::make_vec2(&numbers[vertex * 2]);
        return uvs;
    }

    std::vector<Color32> Colors() const {
        std::vector<Color32> colors(m_vertexCount, NoTint);
        if (!Has("COLOR_0"))
            return colors;
        // Colours come with three or four components. Other counts are read as three, which
        // `Floats` then refuses.
        const bool hasAlpha = m_file.ComponentCount(Accessor("COLOR_0")) == 4;
        const int components = hasAlpha ? 4 : 3;
        const std::vector<float> numbers = Floats("COLOR_0", components);
        for (std::size_t vertex = 0; vertex < m_vertexCount; ++vertex) {
            const float* color = &numbers[vertex * components];
            colors[vertex] = ToColor32({color[0], color[1], color[2], hasAlpha ? color[3] : 1.0f});
        }
        return colors;
    }

    std::vector<BoneWeights> Skin(std::size_t boneCount) const {
        const std::vector<float> bones = Floats("JOINTS_0", 4);
        const std::vector<float> weights = Floats("WEIGHTS_0", 4);
        // Checked before the cast to a byte below, which could turn a wrong number into a valid
        // one. With 20 bones, 0 to 19 pass.
        if (std::any_of(bones.begin(), bones.end(), [&](float bone) { return bone < 0.0f || bone >= boneCount; }))
            throw DataError("a vertex names a bone that its skin does not have");

        std::vector<BoneWeights> skin(m_vertexCount);
        for (std::size_t vertex = 0; vertex < m_vertexCount; ++vertex) {
            // Negative weights count as 0, and the rest are scaled to add up to 1: (2, 1, 1, 0)
            // has the sum 4 and becomes (0.5, 0.25, 0.25, 0). If nothing is left, the first slot
            // takes the full weight, which avoids a division by 0.
            const Vector4 own = glm::max(glm::make_vec4(&weights[vertex * 4]), 0.0f);
            const float sum = own.x + own.y + own.z + own.w;
            skin[vertex].Weights = sum > 0.0f ? own / sum : Vector4(1.0f, 0.0f, 0.0f, 0.0f);
            for (std::size_t slot = 0; slot < 4; ++slot)
                skin[vertex].Bones[slot] = static_cast<std::uint8_t>(bones[vertex * 4 + slot]);
        }
        return skin;
    }

    std::vector<std::uint32_t> Indices() const {
        std::vector<std::uint32_t> indices(m_vertexCount);
        // Without an index list the vertices form triangles in the order in which they are stored:
        // 0, 1, 2, then 3, 4, 5.
        if (m_primitive.indices < 0)
            std::iota(indices.begin(), indices.end(), 0);
        else
            indices = m_file.Integers(m_primitive.indices, 1);

        const auto isMissing = [this](std::uint32_t index) { return index >= m_vertexCount; };
        // The test for a multiple of 3 also keeps `first + 2` inside the list in the loop below,
        // which turns (0, 1, 2) into (0, 2, 1).
        if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), isMissing))
            throw DataError("a triangle names a vertex that its mesh does not have");

        // Mirroring turned each triangle inside out.
        for (std::size_t first = 0; first < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]);
        return indices;
    }

    const GltfFile& m_file;
    const tinygltf::Primitive& m_primitive;
    std::size_t m_vertexCount = 0;
};

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void AddSubMesh(Mesh& mesh, const Mesh& piece) {
    // Both starting points have to be taken before the lists grow. If the mesh already has 24
    // vertices and 36 indices, the piece's submesh starts at index 36 and its vertex 5 becomes 24
    // + 5 = 29.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.Positions.size());
    mesh.SubMeshes.push_back(
        {static_cast<std::uint32_t>(mesh.Indices.size()), static_cast<std::uint32_t>(piece.Indices.size())});
    for (const std::uint32_t index : piece.Indices)
        mesh.Indices.push_back(firstVertex + index);
    Append(mesh.Positions, piece.Positions);
    Append(mesh.Normals, piece.Normals);
    Append(mesh.Uvs, piece.Uvs);
    Append(mesh.Colors, piece.Colors);
    Append(mesh.Skin, piece.Skin);
}

// Keeps the order of the skin's joints, because the vertices name their bones by position in that
// list.
std::vector<Bone> ReadBones(const GltfFile& file, const tinygltf::Skin& skin) {
    if (skin.joints.size() > Mesh::MaxBones)
        throw DataError(fmt::format("a skin has more than {} bones", Mesh::MaxBones));
    const std::vector<float> matrices = file.Floats(skin.inverseBindMatrices, MatrixSize);
    if (matrices.size() < skin.joints.size() * MatrixSize)
        throw DataError("a skin has fewer bind poses than bones");

    Matrix4 mirror;
    mirror[0].x = -1.0f;
    std::vector<Bone> bones;
    for (const int node : skin.joints) {
        // `bones.size()` is the number of the current joint, as each pass adds one bone.
        const Matrix4 inverseBind = glm::make_mat4(&matrices[bones.size() * MatrixSize]);
        // The right-hand mirror takes a position from our space back to the file's, where the
        // matrix applies, and the left-hand one brings the result into ours. A shift of 2 along x
        // thus becomes -2.
        bones.push_back({GltfFile::NameAt(file.Model().nodes, node), mirror * inverseBind * mirror});
    }
    return bones;
}

std::unique_ptr<Mesh> ReadMesh(const GltfFile& file, int index) {
    const tinygltf::Model& model = file.Model();
    auto mesh = std::make_unique<Mesh>();

    // The skin belongs to the node and not to the mesh, so the first node that has this mesh and a
    // skin decides the bones.
    const auto skinned = std::find_if(model.nodes.begin(), model.nodes.end(), [index](const tinygltf::Node& node) {
        return node.mesh == index && node.skin >= 0;
    });
    if (skinned != model.nodes.end())
        mesh->Bones = ReadBones(file, GltfFile::At(model.skins, skinned->skin));

    // The bones have to be read by now: their count tells the reader whether to read weights and
    // which bone numbers are valid. It is the same for all primitives, so `Skin` is filled for all
    // of them or for none.
    for (const tinygltf::Primitive& primitive : GltfFile::At(model.meshes, index).primitives)
        AddSubMesh(*mesh, PrimitiveReader(file, primitive).Read(mesh->Bones.size()));
    // Waits until the last primitive has been added, so that it sees the whole mesh.
    mesh->Measure();
    return mesh;
}

}  // namespace

void ImportMeshes(const GltfFile& file) {
    for (int index = 0; index < std::ssize(file.Model().meshes); ++index)
        Resources::Add(file.AssetPath(file.Model().meshes, index), ReadMesh(file, index));
}

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Matrix.h"
#include "engine/model/GpuCopy.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hg {

/// A run of indices that is drawn with one material.
struct SubMesh {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

struct Bone {
    std::string Name;     ///< Of the scene object that moves it.
    Matrix4 InverseBind;  ///< From the mesh's space to the bone's.
    float Reach = 0.0f;   ///< How far from the bone its farthest vertex lies, in the bone's space.
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> Bones{};
    Vector4 Weights;
};

/// Triangles, clockwise when seen from the front. Every list of vertex values is either empty or as long as
/// `Positions`. A mesh must not change once it has been drawn.
struct Mesh final : UploadedAsset {
    static constexpr std::size_t MaxBones = 64;

    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;     ///< From the top left of a texture.
    std::vector<Color32> Colors;  ///< Linear factors, not sRGB.
    std::vector<BoneWeights> Skin;

    std::vector<std::uint32_t> Indices;  ///< Three to a triangle, sub-mesh after sub-mesh.
    std::vector<SubMesh> SubMeshes;
    std::vector<Bone> Bones;
    Bounds LocalBounds;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    /// The sub-mesh that holds a triangle, or -1 when there is no such triangle.
    int SubMeshOfTriangle(int triangle) const;

    /// Works out `LocalBounds` and the reach of each bone from the vertices.
    void Measure();

    /// Replaces the normals with the smoothed ones of the triangles.
    void ComputeNormals();
};

}  // namespace hg

/*
 * Derives from a mesh's vertices and indices what else is needed of it: its bounds, the reach of
 * its bones, smooth normals, and the sub-mesh of a triangle.
 */
#include "engine/model/Mesh.h"

#include <algorithm>

namespace hg {

int Mesh::SubMeshOfTriangle(int triangle) const {
    // In 64 bits the product cannot overflow, and a negative triangle gives a negative index that
    // no run holds. With runs of 6 and 9 indices, triangle 2 starts at index 6 and so lies in
    // sub-mesh 1.
    const std::int64_t index = std::int64_t{triangle} * 3;
    const auto found = std::find_if(SubMeshes.begin(), SubMeshes.end(), [index](const SubMesh& each) {
        return index >= each.FirstIndex && index < each.FirstIndex + each.IndexCount;
    });
    return found == SubMeshes.end() ? -1 : static_cast<int>(found - SubMeshes.begin());
}

void Mesh::Measure() {
    LocalBounds = Positions.empty() ? Bounds() : Bounds{Positions.front(), Positions.front()};
    for (const Vector3 position : Positions)
        LocalBounds.Include(position);

    for (std::size_t vertex = 0; vertex < Skin.size(); ++vertex) {
        for (int slot = 0; slot < Vector4::length(); ++slot) {
            // An unused slot still names a bone, whose reach would otherwise grow for a vertex
            // that it does not move.
            if (Skin[vertex].Weights[slot] <= 0.0f)
                continue;
            Bone& bone = Bones.at(Skin[vertex].Bones[slot]);
            bone.Reach = std::max(bone.Reach, Length(TransformPoint(bone.InverseBind, Positions.at(vertex))));
        }
    }
}

void Mesh::ComputeNormals() {
    Normals.assign(Positions.size(), Vector3());
    for (std::size_t first = 0; first + 2 < Indices.size(); first += 3) {
        const Vector3 corner = Positions.at(Indices[first]);
        // The cross product is left at its full length, twice the triangle's area, so larger
        // triangles count for more in the sum.
        const Vector3 face =
            Cross(Positions.at(Indices[first + 1]) - corner, Positions.at(Indices[first + 2]) - corner);
        for (std::size_t index = first; index < first + 3; ++index)
            Normals[Indices[index]] += face;
    }
    for (Vector3& normal : Normals)
        normal = Normalized(normal);
}

}  // namespace hg

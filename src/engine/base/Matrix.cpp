/*
 * Builds and inverts transform matrices.
 */
#include "engine/base/Matrix.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace hg {

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
    return {Vector4(basis[0] * scale.x, 0.0f), Vector4(basis[1] * scale.y, 0.0f), Vector4(basis[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

Matrix4 Inverse(const Matrix4& matrix) {
    // Also turns away infinite, NaN and subnormal determinants.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4();
}

}  // namespace hg

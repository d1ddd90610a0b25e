// The inputs of a mesh, and how its vertices get into the world. MeshBuffers.h mirrors the locations.
#include "include/view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;

// Each of these returns the three rows of the matrix from the mesh to the world, to be multiplied from the left.
#if defined(SKINNED)
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[64 * 3];

mat3x4 boneRows(float bone) {
    int first = int(bone) * 3;
    return mat3x4(uBones[first], uBones[first + 1], uBones[first + 2]);
}

mat3x4 placement() {
    return boneRows(aBones.x) * aWeights.x + boneRows(aBones.y) * aWeights.y + boneRows(aBones.z) * aWeights.z +
           boneRows(aBones.w) * aWeights.w;
}
#elif defined(INSTANCED)
layout(location = 6) in mat3x4 aInstanceRows;

mat3x4 placement() {
    return aInstanceRows;
}
#else
uniform mat4 uLocalToWorld;

mat3x4 placement() {
    return mat3x4(transpose(uLocalToWorld));
}
#endif

// A normal stays square to its surface under any scale when each axis is divided by that scale twice.
vec3 placeNormal(mat3x4 rows) {
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    return vec4(aNormal / max(squaredScale, 1e-12), 0.0) * rows;
}

// How far the wind pushes a point that is `height` metres above its plant's foot. Gusts roll across the land.
vec3 windSway(vec3 position, float height, float turbulence) {
    float time = uEye.w;
    float gust = sin(time * 0.9 + position.x * 0.13 + position.z * 0.09);
    float flutter = sin(time * 3.1 + position.x * 1.7 + position.y * 2.3 + position.z * 1.3);
    float give = min(height, 1.0) * 0.05 + height * height * 0.0012;
    return vec3(gust + flutter * 0.3, flutter * 0.2, gust * 0.5 - flutter * 0.25) * give * turbulence;
}

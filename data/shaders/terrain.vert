#include "include/vertex.glsl"

uniform vec3 uCorner;
uniform vec3 uSize;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vMapPlace;

// Textures repeat, so the very edge of the paint would blend with the opposite one.
const float Inset = 0.002;

void main() {
    vPosition = uCorner + aPosition;
    vNormal = aNormal;
    vMapPlace = clamp(aPosition.xz / uSize.xz, Inset, 1.0 - Inset);
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}

#include "include/vertex.glsl"

uniform vec4 uColor;
uniform vec2 uTiling;
uniform float _Turbulence;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
#ifdef BURN
out vec3 vRestPosition;
#endif

void main() {
    mat3x4 rows = placement();
    vPosition = vec4(aPosition, 1.0) * rows;
#if defined(SWAY) && !defined(RIGID)
    vPosition += windSway(vPosition, max(aPosition.y, 0.0), _Turbulence);
#endif
#ifdef BURN
    vRestPosition = aPosition;
#endif
    vNormal = placeNormal(rows);
    vUv = aUv * uTiling;
    vTint = aTint * uColor;
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}

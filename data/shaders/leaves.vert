#define VERTEX_STAGE
#include "include/fog.glsl"
#include "include/lighting.glsl"
#include "include/vertex.glsl"

uniform vec4 uColor;
uniform vec2 uTiling;
uniform float _Turbulence;

out vec3 vPosition;
out vec2 vUv;
out vec4 vTint; // with the light on it
out vec4 vFog;  // the haze in front, and the part of the leaf that shows through

void main() {
    mat3x4 rows = placement();
    vPosition = vec4(aPosition, 1.0) * rows;
#ifdef SWAY
    vPosition += windSway(vPosition, max(aPosition.y, 0.0), _Turbulence);
#endif
    vUv = aUv * uTiling;

    Sight sight = sightTo(vPosition);
    vec4 tint = aTint * uColor;
    vTint = vec4(shade(Surface(vPosition, normalize(placeNormal(rows)), tint.rgb, 1.0, 0.0), sight), tint.a);
    float fog = fogAmount(sight);
    vFog = vec4(hazeColor(sight.direction) * fog, 1.0 - fog);
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}

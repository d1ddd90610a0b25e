// Sprites overlap a great deal, so their light and their fog are worked out at the corners.
#define VERTEX_STAGE
#include "include/fog.glsl"
#include "include/lighting.glsl"
#include "include/vertex.glsl"

out vec2 vUv;
out vec4 vTint;
out vec3 vHaze;

// A sprite has no front: every light reaches it in full.
vec3 lightAt(vec3 position) {
    vec3 light = uAmbientLight.rgb * 2.0 + uMoonLight.rgb * 0.5;
#if LAMPS > 0
    for (int index = 0; index < LAMPS; ++index) {
        vec3 toLight;
        light += uLamps[index * 3 + 1].rgb * lampStrength(index, position, toLight);
    }
#endif
    return light;
}

void main() {
    Sight sight = sightTo(aPosition);
    float fog = fogAmount(sight);
#ifdef ADDITIVE
    vTint = vec4(aTint.rgb * (1.0 - fog), aTint.a);
    vHaze = vec3(0.0);
#else
    vec3 glow = lampGlow(sight);
    vec3 seen = toScreen(aTint.rgb * aTint.rgb * lightAt(aPosition));
    vTint = vec4(seen * (1.0 - fog) * (1.0 - glow), aTint.a);
    vHaze = mix(hazeColor(sight.direction) * fog, vec3(1.0), glow);
#endif
    vUv = aUv;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}

#include "include/fog.glsl"
#include "include/lighting.glsl"
#include "include/material.glsl"

in vec4 vFog;
out vec4 oColor;

void main() {
    // A glow is too small and too round to be worked out at the vertices.
    vec3 color = toScreen(baseColor().rgb) * vFog.a + vFog.rgb;
    oColor = vec4(addGlow(color, sightTo(vPosition)), 1.0);
}

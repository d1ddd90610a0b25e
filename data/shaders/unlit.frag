#include "include/fog.glsl"
#include "include/material.glsl"

out vec4 oColor;

void main() {
    vec4 base = baseColor();
    oColor = throughAir(sqrt(base.rgb), base.a, sightTo(vPosition));
}

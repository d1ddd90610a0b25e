// Level water. Its ripples are laid out in the world, `uTiling` to a metre, and "_Turbulence" makes them rougher.
#include "include/fog.glsl"
#include "include/lighting.glsl"
#include "include/material.glsl"

uniform sampler2D uNormalMap;
uniform vec2 uTiling;
uniform float _Turbulence;

out vec4 oColor;

vec3 rippledNormal() {
    vec2 slope = vec2(0.0);
#ifdef NORMAL_MAP
    vec2 uv = vPosition.xz * uTiling;
    slope = texture(uNormalMap, uv + uEye.w * vec2(0.02, 0.01)).rg +
            texture(uNormalMap, uv.yx * 1.7 - uEye.w * vec2(0.015, 0.03)).rg - 1.0;
#endif
    slope *= 0.35 + _Turbulence * 0.5;
    return normalize(vec3(slope.x, 1.0, slope.y));
}

void main() {
    Sight sight = sightTo(vPosition);
    vec3 normal = rippledNormal();
    vec3 light = shade(Surface(vPosition, normal, vTint.rgb, uFinish.x, 0.0), sight);

    float glance = 1.0 - saturate(dot(normal, -sight.direction));
    float mirroring = 0.12 + 0.88 * glance * glance * glance;
    vec3 seen = toScreen(light);

    // The glints of lamps shine through what is mirrored.
    seen = max(mix(seen, hazeColor(reflect(sight.direction, normal)), mirroring), seen * seen);
    oColor = throughAir(seen, mix(vTint.a, 1.0, mirroring), sight);
}

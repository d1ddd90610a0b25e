#include "include/fog.glsl"
#include "include/lighting.glsl"
#include "include/material.glsl"
#ifdef BURN
#include "include/burn.glsl"
#endif

uniform sampler2D uNormalMap;
uniform sampler2D uEmissionMap;
uniform vec4 uEmission;

out vec4 oColor;

vec3 surfaceNormal() {
    vec3 normal = normalize(vNormal);
#ifndef CUTOUT
    // Foliage is left alone: its normals point out of the crown, whichever side of a leaf is seen.
    normal = gl_FrontFacing ? normal : -normal;
#endif
#if defined(NORMAL_MAP) && !defined(MATTE)
    normal = bumped(normal, texture(uNormalMap, vUv).rgb, vPosition, vUv);
#endif
    return normal;
}

void main() {
    vec3 normal = surfaceNormal();
    vec3 emission = uEmission.rgb;
#ifdef EMISSION_MAP
    emission *= toLinear(texture(uEmissionMap, vUv).rgb);
#endif
    vec4 base = baseColor();
#ifdef BURN
    emission += burn(base.rgb);
#endif

    // The surface's own light is kept apart, since the fog lets more of it through.
    Sight sight = sightTo(vPosition);
    vec3 light = shade(Surface(vPosition, normal, base.rgb, uFinish.x, uFinish.y), sight);
    vec3 seen = toScreen(light);
    oColor = throughAir(seen, toScreen(light + emission) - seen, base.a, sight);
}

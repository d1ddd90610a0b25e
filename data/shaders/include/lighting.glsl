// Linear lighting: a hemisphere of ambient light, the moon and the draw's lamps. MATTE leaves out all that shines.
#include "include/view.glsl"

uniform float _ProbesOn;
#if LAMPS > 0
uniform vec4 uLamps[LAMPS * 3]; // position and 1 / range squared; light; cone
#endif

struct Surface {
    vec3 position;
    vec3 normal; // of unit length
    vec3 albedo;
    float roughness;
    float metallic;
};

// The light that has arrived so far, before the surface's colour.
struct Shading {
    vec3 diffuse;
    vec3 specular;
};

void addLight(inout Shading shading, Surface surface, vec3 toEye, vec3 toLight, vec3 light) {
    float facing = dot(surface.normal, toLight);
#ifdef CUTOUT
    // Leaves let light through.
    light *= max(facing, 0.0) * 0.65 + 0.35;
#else
    light *= max(facing, 0.0);
#endif
    shading.diffuse += light;

#if !defined(MATTE) && !defined(CUTOUT)
    // The GGX lobe. The half vector is never formed: its two cosines follow from the ones at hand.
    float halfLength = max(2.0 + 2.0 * dot(toLight, toEye), 1e-4);
    float rise = facing + dot(surface.normal, toEye);
    float width = surface.roughness * surface.roughness;
    width *= width;
    float lobe = min(rise * rise / halfLength, 1.0) * (width - 1.0) + 1.0001;
    shading.specular += light * (width / (lobe * lobe * max(halfLength, 0.4) * (surface.roughness + 0.5)));
#endif
}

#ifdef SHADOW
uniform highp sampler2DShadow uShadowMap;

float shadowAt(vec3 position) {
    vec4 clip = uWorldToShadow * vec4(position, 1.0);
    return texture(uShadowMap, clip.xyz / max(clip.w, 1e-4) * 0.5 + 0.5);
}
#endif

#if LAMPS > 0
// How much of a lamp's light reaches a point.
float lampStrength(int index, vec3 position, out vec3 toLight) {
    vec4 place = uLamps[index * 3];
    vec4 cone = uLamps[index * 3 + 2];
    vec3 offset = place.xyz - position;
    float squared = max(dot(offset, offset), 1e-6);
    toLight = offset * inversesqrt(squared);

    float depth = squared * place.w;
    float reach = saturate(1.0 - depth) * saturate(dot(cone.xyz, toLight) + cone.w);
    return 1.6 * reach * reach / (1.0 + 20.0 * depth);
}
#endif

void addLamps(inout Shading shading, Surface surface, vec3 toEye) {
#if LAMPS > 0
    for (int index = 0; index < LAMPS; ++index) {
        vec3 toLight;
        float strength = lampStrength(index, surface.position, toLight);
#ifdef SHADOW
        if (index == 0)
            strength *= shadowAt(surface.position + surface.normal * 0.02);
#endif
        addLight(shading, surface, toEye, toLight, uLamps[index * 3 + 1].rgb * strength);
    }
#endif
}

// Rain darkens and smooths what it falls on.
Surface wetted(Surface surface) {
    float wetness = uWeather.y * (1.0 - _ProbesOn) * saturate(surface.normal.y * 0.6 + 0.4);
    surface.albedo *= 1.0 - wetness * 0.25;
    surface.roughness = max(surface.roughness * (1.0 - wetness * 0.6), 0.12);
    return surface;
}

// The light that leaves a surface toward the eye.
vec3 shade(Surface dry, Sight sight) {
    Surface surface = wetted(dry);
    vec3 toEye = -sight.direction;
    vec3 ambient = mix(uAmbientLight.rgb, uProbeLight.rgb, _ProbesOn);

    Shading shading = Shading(ambient * (1.05 + 0.55 * surface.normal.y), vec3(0.0));
    addLight(shading, surface, toEye, uMoonDirection.xyz, uMoonLight.rgb * (1.0 - _ProbesOn));

    // The moon is behind clouds: at full strength its highlight would lie on wet ground like milk.
    shading.specular *= 0.3;
    addLamps(shading, surface, toEye);

#if defined(MATTE) || defined(CUTOUT)
    return surface.albedo * shading.diffuse;
#else
    // Smooth surfaces mirror the sky at a glancing angle, which is what makes them look wet.
    float glance = 1.0 - saturate(dot(surface.normal, toEye));
    float gloss = 1.0 - surface.roughness;
    glance *= glance;
    vec3 sheen = ambient * (glance * glance * gloss * gloss * 0.2);

    vec3 mirrored = mix(vec3(0.04), surface.albedo, surface.metallic);
    return surface.albedo * shading.diffuse * (1.0 - surface.metallic * 0.5) + mirrored * shading.specular + sheen;
#endif
}

// A filmic curve with the screen's gamma folded in: a soft toe, and a long shoulder that keeps lamps from clipping.
vec3 toScreen(vec3 light) {
    vec3 x = max(light * uWeather.x, 0.0);
    return x * (6.2 * x + 0.5) / (x * (6.2 * x + 1.7) + 0.06);
}

#ifndef VERTEX_STAGE
// Tilts a normal by a texel of a normal map. The frame comes from how position and uv change across the screen, so
// meshes need no tangents.
vec3 bumped(vec3 normal, vec3 texel, vec3 position, vec2 uv) {
    vec3 acrossY = cross(dFdy(position), normal);
    vec3 acrossX = cross(normal, dFdx(position));
    vec2 uvX = dFdx(uv);
    vec2 uvY = dFdy(uv);
    vec3 alongU = acrossY * uvX.x + acrossX * uvY.x;
    vec3 alongV = acrossY * uvX.y + acrossX * uvY.y;
    float scale = inversesqrt(max(max(dot(alongU, alongU), dot(alongV, alongV)), 1e-30));
    scale *= sign(dot(dFdx(position), acrossY));

    // Green points up the picture, and v runs down it.
    vec3 tilt = texel * 2.0 - 1.0;
    return normalize((alongU * tilt.x - alongV * tilt.y) * scale + normal * max(tilt.z, 0.05));
}
#endif

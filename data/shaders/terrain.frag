// Four layers, mixed by a map of weights. Where two meet, the brighter texel is taken to lie higher and wins, so that
// the border follows stones and blades instead of being a smear.
#include "include/fog.glsl"
#include "include/lighting.glsl"

uniform sampler2D uWeights;
uniform vec4 uRepeats; // of each layer, in a metre
uniform vec4 uRoughness;

in vec3 vPosition;
in vec3 vNormal;
in vec2 vMapPlace;

out vec4 oColor;

vec4 sharpened(vec4 weights, vec4 heights) {
    weights *= heights + 0.02;
    weights *= weights;
    return weights / max(dot(weights, vec4(1.0)), 1e-8);
}

#ifdef REDUCED
uniform sampler2D uBrightness; // a channel for each layer, with its mean at one half
uniform vec4 uMeanColors[4];

Surface ground(vec2 place, vec4 weights) {
    vec4 brightness = texture(uBrightness, place * uRepeats.x);
    vec4 shares = sharpened(weights, brightness);
    vec3 color = (mat4(uMeanColors[0], uMeanColors[1], uMeanColors[2], uMeanColors[3]) * (shares * brightness)).rgb * 2.0;

    // Without normal maps the ground would shine like a sheet, so only its dark hollows are left wet.
    float roughness = min(dot(uRoughness, shares) * dot(shares, brightness) * 2.5, 1.0);
    return Surface(vPosition, normalize(vNormal), color * color, roughness, 0.0);
}
#else
uniform sampler2D uColor0, uColor1, uColor2, uColor3;
uniform sampler2D uNormal0, uNormal1, uNormal2, uNormal3;

Surface ground(vec2 place, vec4 weights) {
    mat4x2 uvs = outerProduct(place, uRepeats);
    mat4x3 colors = mat4x3(texture(uColor0, uvs[0]).rgb, texture(uColor1, uvs[1]).rgb, texture(uColor2, uvs[2]).rgb,
                           texture(uColor3, uvs[3]).rgb);
    mat4x2 tilts = mat4x2(texture(uNormal0, uvs[0]).rg, texture(uNormal1, uvs[1]).rg, texture(uNormal2, uvs[2]).rg,
                          texture(uNormal3, uvs[3]).rg);
    vec4 shares = sharpened(weights, vec3(1.0) * colors);
    vec3 color = colors * shares;
    vec2 tilt = tilts * shares * 2.0 - 1.0;
    vec3 normal = normalize(vNormal + vec3(tilt.x, 0.0, tilt.y));
    return Surface(vPosition, normal, color * color, dot(uRoughness, shares), 0.0);
}
#endif

void main() {
    // The top of each picture lies toward +Z.
    Surface surface = ground(vec2(vPosition.x, -vPosition.z), texture(uWeights, vMapPlace));
    Sight sight = sightTo(vPosition);
    oColor = throughAir(toScreen(shade(surface, sight)), 1.0, sight);
}

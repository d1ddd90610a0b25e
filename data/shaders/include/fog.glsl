// The air between the eye and a surface. It is mixed in after the tone curve, so that the fog has exactly the colour
// that it was given, and a far surface is exactly the sky behind it.
#include "include/view.glsl"

// The colour of endless fog in a direction: darker overhead, and paler toward the moon.
vec3 hazeColor(vec3 direction) {
    float height = max(direction.y - 0.08, 0.0);
    float moonward = max(dot(direction, uMoonDirection.xyz), 0.0);
    moonward *= moonward;
    vec3 shade = vec3(-0.6, -0.58, -0.54) * height + moonward * moonward * min(uMoonLight.rgb * 3.0, 0.45);
    return uFogColor.rgb * (1.0 + shade * uFogColor.a);
}

// 0 in clear air, and 1 at the fog's end whatever the height.
float fogAmount(Sight sight) {
    float lowness = saturate(0.6 - sight.direction.y * sight.distance * 0.2);
    float depth = saturate((sight.distance - uFogShape.x) * uFogShape.y);
    return depth + depth * (1.0 - depth) * min(lowness * uFogShape.z * 1.5 + depth * 0.7 - 0.35, 1.0);
}

// The light of the lamps that the fog scatters toward the eye.
vec3 lampGlow(Sight sight) {
    vec3 glow = vec3(0.0);
#if GLOWS > 0
    for (int index = 0; index < GLOWS; ++index) {
        vec4 place = uGlowPlaces[index];
        float along = dot(place.xyz, sight.direction);
        float missSquared = dot(place.xyz, place.xyz) - along * along;
        float rim = saturate(1.0 - missSquared);

        // The part of the ball that lies behind the surface, or behind the eye, adds nothing.
        float crossed = saturate(sight.distance * place.w - along + 0.6) - saturate(0.6 - along * 1.2);
        glow += uGlowColors[index].rgb * (rim * rim * max(crossed, 0.0) / (1.0 + 30.0 * max(missSquared, 0.0)));
    }
#endif
    return glow;
}

#ifndef VERTEX_STAGE
// Less than one step of an 8-bit screen, which breaks up the bands in dark gradients.
float dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}

vec3 addGlow(vec3 color, Sight sight) {
    return color + lampGlow(sight) * (1.0 - color) + dither();
}

// The finished pixel of a surface whose colour is `seen`, in the form that its blend mode needs.
vec4 throughAir(vec3 seen, float alpha, Sight sight) {
#ifdef ADDITIVE
    return vec4(seen * (alpha * (1.0 - fogAmount(sight))), 0.0);
#else
    vec3 color = addGlow(mix(seen, hazeColor(sight.direction), fogAmount(sight)), sight);
#ifdef BLEND
    return vec4(color, 1.0) * alpha;
#else
    return vec4(color, 1.0);
#endif
#endif
}
#endif

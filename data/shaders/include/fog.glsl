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

// 1 for a landmark, which is drawn beyond the fog's end, and 0 for all else.
uniform float uFarSeen;

// The fog as thick as it is at `distance`, whatever the distance of the sight.
float fogAt(Sight sight, float distance) {
    float lowness = saturate(0.6 - sight.direction.y * sight.distance * 0.2);
    float depth = saturate((distance - uFogShape.x) * uFogShape.y);
    return depth + depth * (1.0 - depth) * min(lowness * uFogShape.z * 1.5 + depth * 0.7 - 0.35, 1.0);
}

// 0 in clear air, and 1 at the fog's end whatever the height.
float fogAmount(Sight sight) {
    return fogAt(sight, sight.distance);
}

// What is left of a landmark's lamp: it burns through fog that swallows everything lit by others.
float lampFog(Sight sight) {
    return fogAt(sight, sight.distance / mix(1.0, uFogShape.w, uFarSeen));
}

// The mist lies in the forest. What stands above the crowns of the trees, as only a landmark does, is seen as far
// as its lamps are.
float surfaceFog(Sight sight) {
    float height = uEye.y + sight.direction.y * sight.distance;
    return mix(fogAmount(sight), lampFog(sight), smoothstep(12.0, 20.0, height) * uFarSeen);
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

// The finished pixel of a surface whose colour is `seen` and to which its own light adds `lamp`, in the form that its
// blend mode needs. All that an additive surface shows is its own light.
vec4 throughAir(vec3 seen, vec3 lamp, float alpha, Sight sight) {
#ifdef ADDITIVE
    return vec4((seen + lamp) * (alpha * (1.0 - lampFog(sight))), 0.0);
#else
    vec3 color = mix(seen, hazeColor(sight.direction), surfaceFog(sight)) + lamp * (1.0 - lampFog(sight));
    color = addGlow(min(color, 1.0), sight);
#ifdef BLEND
    return vec4(color, 1.0) * alpha;
#else
    return vec4(color, 1.0);
#endif
#endif
}

vec4 throughAir(vec3 seen, float alpha, Sight sight) {
    return throughAir(seen, vec3(0.0), alpha, sight);
}
#endif

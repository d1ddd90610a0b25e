// "_Burn" from 0 to 1 chars a surface patch by patch behind a glowing front, and at last eats holes into it.
#include "include/view.glsl"

uniform float _Burn;
in vec3 vRestPosition;

// Blotches within 0..1 that keep their place on a body as it moves.
float blotches(vec3 point) {
    point += sin(point.yzx * 1.7 + sin(point.zxy * 2.9)) * 0.8;
    return 0.5 + dot(sin(point), cos(point.zxy * 1.13)) / 3.0;
}

// Chars `albedo`, and returns the light of the embers.
vec3 burn(inout vec3 albedo) {
    float fine = blotches(vRestPosition * 43.0);
    float toughness = blotches(vRestPosition * 7.0) * 0.75 + fine * 0.25;
    float depth = _Burn * 1.05 - toughness;
    if (depth > 0.78)
        discard;

    float charred = smoothstep(-0.06, 0.04, depth);
    albedo = mix(albedo, albedo * 0.06 + 0.004, charred);

    float front = saturate(1.0 - abs(depth) * 22.0);
    float holeRim = saturate((depth - 0.68) * 10.0);
    float cracks = saturate(1.0 - abs(fine - 0.5) * 22.0) * charred * saturate(depth * 1.6);
    float flicker = 0.75 + 0.25 * sin(uEye.w * 6.0 + toughness * 40.0);
    float heat = max(max(front, holeRim), cracks * 0.7) * flicker;
    return vec3(2.2, 0.2, 0.015) * heat * heat + vec3(1.0, 0.7, 0.1) * pow(heat, 6.0);
}

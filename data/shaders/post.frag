uniform sampler2D uPicture;
uniform float uSaturation; // 0 is grey, 1 unchanged
uniform float uVignette;
uniform float uGrain;
uniform float uGrainPattern;

in vec2 vScreen;
out vec4 oColor;

#ifdef BLUR
uniform highp sampler2D uDepth;
uniform vec3 uDepthRange;    // near, far, and the overlay's share of the depth buffer
uniform vec2 uBlurDistances; // sharp up to the first, fully blurred from the second
uniform vec2 uBlurRadius;

const int Taps = 6;
const float GoldenAngle = 2.39996;

float blurAt(vec2 uv) {
    float depth = max(texture(uDepth, uv).r - uDepthRange.z, 0.0) / (1.0 - uDepthRange.z);
    float metres = uDepthRange.x * uDepthRange.y / mix(uDepthRange.y, uDepthRange.x, depth);
    return clamp((metres - uBlurDistances.x) / max(uBlurDistances.y - uBlurDistances.x, 1e-3), 0.0, 1.0);
}

// A tap lands on one whole pixel and counts only as far as that is blurred itself, so that what is sharp does not
// bleed into the background.
vec3 picture(vec2 uv) {
    vec2 size = vec2(textureSize(uPicture, 0));
    vec2 radius = uBlurRadius * blurAt(uv);
    vec4 sum = vec4(texture(uPicture, uv).rgb, 1.0);
    for (int tap = 0; tap < Taps; ++tap) {
        float angle = float(tap) * GoldenAngle;
        vec2 place = uv + vec2(cos(angle), sin(angle)) * sqrt((float(tap) + 1.0) / float(Taps)) * radius;
        place = (floor(place * size) + 0.5) / size;
        sum += vec4(texture(uPicture, place).rgb, 1.0) * blurAt(place);
    }
    return sum.rgb / sum.a;
}
#else
vec3 picture(vec2 uv) {
    return texture(uPicture, uv).rgb;
}
#endif

// -0.5..0.5, and different in each frame.
float grain() {
    vec3 seed = fract(vec3(gl_FragCoord.xy, uGrainPattern) * vec3(0.1031, 0.1030, 0.0973));
    seed += dot(seed, seed.yzx + 33.33);
    return fract((seed.x + seed.y) * seed.z) - 0.5;
}

void main() {
    vec3 color = picture(vScreen * 0.5 + 0.5);
    float brightness = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(brightness), color, uSaturation);
    color *= 1.0 - uVignette * smoothstep(0.25, 2.0, dot(vScreen, vScreen));
    color += grain() * uGrain * 0.12 * (0.25 + min(brightness * 2.0, 0.75));
    oColor = vec4(color, 1.0);
}

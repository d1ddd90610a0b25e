// An overcast that is the fog's own colour at the horizon. uMainTexture holds the clouds' brightness and thickness.
#include "include/fog.glsl"

uniform sampler2D uMainTexture;

in vec2 vScreen;
out vec4 oColor;

const float FarAway = 1e4;

void main() {
    vec3 direction = normalize(uCameraForward.xyz + uCameraRight.xyz * (vScreen.x * uCameraRight.w) +
                               uCameraUp.xyz * (vScreen.y * uCameraUp.w));
    vec3 haze = hazeColor(direction);

    vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.35);
    vec4 cloud = texture(uMainTexture, overhead * 0.22 + uEye.w * vec2(0.005, 0.0025));

    // The gaps are lit by what lights the ground, so that lightning shows in the sky.
    vec3 gap = haze * 1.35 + uAmbientLight.rgb * 0.25;
    vec3 clouded = mix(gap, haze * (0.15 + cloud.r * 0.85), saturate(cloud.a + uWeather.z - 0.5));
    float clearness = smoothstep(0.14, 0.7, direction.y) * uFogColor.a;
    oColor = vec4(addGlow(mix(haze, clouded, clearness), Sight(direction, FarAway)), 1.0);
}

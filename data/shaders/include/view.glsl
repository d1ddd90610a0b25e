// What all draws of one view share. ViewBlock.h mirrors it.
layout(std140) uniform View {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uEye;           // w: scaled seconds
    vec4 uCameraRight;   // w: half the view's width, one metre away
    vec4 uCameraUp;      // w: half its height
    vec4 uCameraForward;
    vec4 uAmbientLight;  // linear, as all light is
    vec4 uProbeLight;
    vec4 uMoonDirection; // toward it
    vec4 uMoonLight;
    vec4 uFogColor;      // as it is seen; a: 1 when there is a sky
    vec4 uFogShape;      // start, 1 / depth (0 without fog), ground mist, far sight (1 or more)
    vec4 uWeather;       // exposure, wetness, cloudiness
    vec4 uGlowPlaces[4]; // from the eye, in radii; w: 1 / radius
    vec4 uGlowColors[4]; // as they are seen
};

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// From the eye to a point.
struct Sight {
    vec3 direction;
    float distance;
};

Sight sightTo(vec3 position) {
    vec3 offset = position - uEye.xyz;
    float squared = max(dot(offset, offset), 1e-8);
    float inverse = inversesqrt(squared);
    return Sight(offset * inverse, squared * inverse);
}

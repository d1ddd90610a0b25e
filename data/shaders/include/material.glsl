// What surface.vert hands over, and the material's colour.
uniform sampler2D uMainTexture;
uniform vec3 uFinish; // roughness, metallic, cut-off

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vTint;

// Squaring is near enough to the sRGB curve. Plain 8-bit textures filter much faster in software than sRGB ones.
vec3 toLinear(vec3 color) {
    return color * color;
}

// Linear. The holes of a cut-out end the pixel here.
vec4 baseColor() {
    vec4 color = vTint;
#ifdef MAIN_TEXTURE
    vec4 texel = texture(uMainTexture, vUv);
    color *= vec4(toLinear(texel.rgb), texel.a);
#endif
#ifdef CUTOUT
    if (color.a < uFinish.z)
        discard;
#endif
    return color;
}

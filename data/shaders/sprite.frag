uniform sampler2D uMainTexture;

in vec2 vUv;
in vec4 vTint;
in vec3 vHaze;

out vec4 oColor;

void main() {
    vec4 color = vTint;
#ifdef MAIN_TEXTURE
    color *= texture(uMainTexture, vUv);
#endif
    oColor = vec4(color.rgb + vHaze, 1.0) * color.a;
#ifdef ADDITIVE
    oColor.a = 0.0;
#endif
}

uniform sampler2D uGlyphs;
uniform sampler2D uPictures;

in highp vec2 vCoordinates;
flat in vec4 vColor;
flat in vec2 vInk;  // The edge and the sharpness of a glyph. A sharpness of 0 is a picture, and less is plain colour.

out vec4 outColor;

// Leans toward the larger copy of a picture, which keeps fine lines sharp.
const float LevelBias = -0.4;

void main() {
    vec4 shape = vec4(1.0);
    if (vInk.y > 0.0)
        shape = vec4(clamp((textureLod(uGlyphs, vCoordinates, 0.0).r - vInk.x) * vInk.y + 0.5, 0.0, 1.0));
    else if (vInk.y == 0.0)
        shape = texture(uPictures, vCoordinates, LevelBias);
    outColor = shape * vColor;
}

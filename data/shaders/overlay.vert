layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aCoordinates;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;
layout(location = 4) in float aSharpness;

uniform vec2 uScreenSize;

out highp vec2 vCoordinates;
flat out vec4 vColor;
flat out vec2 vInk;

void main() {
    vCoordinates = aCoordinates;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vInk = vec2(aEdge, aSharpness);
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}

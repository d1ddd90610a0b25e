// One triangle that covers the screen at the far plane. It needs no vertices.
out vec2 vScreen; // -1..1

void main() {
    vScreen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vScreen, 1.0, 1.0);
}

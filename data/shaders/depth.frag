#include "include/material.glsl"

void main() {
#ifdef CUTOUT
    baseColor();
#endif
}

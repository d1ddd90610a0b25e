// Only a cut-out needs its material, whose inputs not every vertex shader supplies.
#ifdef CUTOUT
#include "include/material.glsl"
#endif

void main() {
#ifdef CUTOUT
    baseColor();
#endif
}

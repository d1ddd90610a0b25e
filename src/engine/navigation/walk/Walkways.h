#pragma once

#include "engine/navigation/walk/Crowd.h"
#include "engine/navigation/walk/PathSearch.h"

namespace hg {

class NavigationSurface;

/// All that agents share, which exists while a surface is running.
struct Walkways {
    Walkways(const NavigationSurface& surface, const BakedMesh& baked) : Surface(surface), Mesh(baked) {}

    const NavigationSurface& Surface;
    WalkMesh Mesh;
    PathSearch Search{Mesh};
    hg::Crowd Crowd;
};

}  // namespace hg

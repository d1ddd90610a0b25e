#pragma once

namespace hg {

void RegisterTerrainComponents();

}  // namespace hg

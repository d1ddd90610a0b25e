#pragma once

namespace hg {

void RegisterPlayerLayerComponents();

}  // namespace hg

#pragma once

namespace hg {

void RegisterRenderComponents();

}  // namespace hg

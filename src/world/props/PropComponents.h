#pragma once

namespace hg {

void RegisterPropComponents();

}  // namespace hg

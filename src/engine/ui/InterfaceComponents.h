#pragma once

namespace hg {

void RegisterInterfaceComponents();

}  // namespace hg

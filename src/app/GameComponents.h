#pragma once

namespace hg {

/// Makes every component type known to data, the engine's included. Calling it again does no harm.
void RegisterGameComponents();

}  // namespace hg

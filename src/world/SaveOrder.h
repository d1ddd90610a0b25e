#pragma once

namespace hg {

/// Tells the save controller in which order to visit this floor's components.
void RegisterSaveOrder();

}  // namespace hg

#pragma once

namespace hg {

/// Makes this floor's component types known to data.
void RegisterFrameworkComponents();

// Each folder lists its own.
void RegisterCoreComponents();
void RegisterItemComponents();
void RegisterEquipmentComponents();
void RegisterHudComponents();

}  // namespace hg

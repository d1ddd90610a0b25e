#pragma once

namespace hg {

/// Makes this floor's component types known to data.
void RegisterWorldComponents();

// Each folder lists its own.
void RegisterInteractionComponents();
void RegisterSpawnerComponents();
void RegisterStoryComponents();
void RegisterLevelComponents();
void RegisterWeatherComponents();

}  // namespace hg

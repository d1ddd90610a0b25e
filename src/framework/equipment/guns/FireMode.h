#pragma once

#include "engine/base/Flags.h"
#include "engine/data/Context.h"

namespace hg {

/// A weapon allows a combination of these, and has one selected.
enum class FireMode { None = 0, Safety = 1, SemiAuto = 2, Burst = 4, FullAuto = 8, All = -1 };

template <>
inline constexpr bool IsFlags<FireMode> = true;

void Describe(EnumType<FireMode>& type);

}  // namespace hg

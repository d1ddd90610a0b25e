#pragma once

#include "engine/data/TypeInfo.h"

#include <string_view>

namespace hg {

/// What scripts write in place of a component's type to look at the engine's services: "Engine.Scene".
inline constexpr std::string_view EngineTypeName = "Engine";

/// Empty when there is none of that name.
BoundMember FindEngineState(std::string_view name);

}  // namespace hg

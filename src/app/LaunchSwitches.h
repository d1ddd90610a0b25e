#pragma once

#include <string_view>

namespace hg {

/// Turns a field on in every component of a type, in each scene loaded from now on, as if the scene's data said so.
/// The names must be literals.
void SwitchOnInEveryScene(std::string_view typeName, std::string_view field);

}  // namespace hg

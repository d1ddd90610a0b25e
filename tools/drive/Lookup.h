#pragma once

#include <string_view>

namespace hg {

class SceneObject;
class Tracked;

// Each throws `Missing` when the scene has no such thing, and a `BadScript` for a type that no scene could have.

/// By its path, or else the first that carries a component of that type. An active one is preferred.
SceneObject& LookUpObject(std::string_view pathOrType);

/// The component "Type" or "Type#2" of an object; with an empty `object`, of the first that has one.
Tracked& LookUpComponent(std::string_view object, std::string_view key);

/// What a reference was written as.
Tracked& LookUpAddress(std::string_view address);

}  // namespace hg

#pragma once

#include "engine/base/Flags.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <stdexcept>

namespace hg {

namespace Extensions {

/// The first descendant of that name, preferring direct children at every level. Empty when there is none.
Ref<Transform> FindDeepChild(const Transform& parent, std::string_view name);

constexpr bool IsInRangeLimitsExcluded(float value, float min, float max) {
    return min < value && value < max;
}

constexpr bool IsInRangeLimitsIncluded(float value, float min, float max) {
    return min <= value && value <= max;
}

template <class T>
bool IndexIsValid(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Nothing for an empty list.
template <class T>
std::optional<std::vector<T>> CopyOther(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list);
}

}  // namespace Extensions

namespace EnumExtensions {

/// Throws unless `T` is an enumeration and, if asked, one of flags.
template <class T>
void CheckIsEnum(bool withFlags) {
    if (!std::is_enum_v<T>)
        throw std::invalid_argument(Format("Type '{0}' is not an enum", TypeName<T>()));
    if (withFlags && !IsFlags<T>)
        throw std::invalid_argument(Format("Type '{0}' doesn't have the 'Flags' attribute", TypeName<T>()));
}

}  // namespace EnumExtensions

namespace SceneObjectExtension {

/// What saved records know an object by.
inline std::int64_t GetPersistentID(const SceneObject& object) {
    return object.PersistentId();
}

inline bool IsSuitableID(const SceneObject& object, std::int64_t id) {
    return GetPersistentID(object) == id;
}

}  // namespace SceneObjectExtension

/// A vector kept as the three preferences `tag` + "_X", "_Y" and "_Z".
namespace PreferencesExtension {

void SaveVector3(Vector3 vector, const std::string& tag);

/// A missing component reads as 0.
Vector3 LoadVector3(const std::string& tag);
void ClearVector3(const std::string& tag);

}  // namespace PreferencesExtension

}  // namespace hg

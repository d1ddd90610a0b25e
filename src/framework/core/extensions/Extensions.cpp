/*
 * Searches a transform tree by name, and keeps a vector in the preferences as three floats.
 */
#include "framework/core/extensions/Extensions.h"

#include "engine/storage/Preferences.h"

#include <array>

namespace hg {
namespace {

// Indexed by component, so the order must stay x, y, z. Saving, loading and clearing share these
// suffixes; changing one would leave stored values unfound.
constexpr std::array AxisSuffixes = {"_X", "_Y", "_Z"};

}  // namespace

Ref<Transform> Extensions::FindDeepChild(const Transform& parent, std::string_view name) {
    if (const Ref<Transform> child = parent.Find(name))
        return child;
    // Depth first: with children A and B, a match deep below A is returned before one directly
    // below B.
    for (const Transform* child : parent.Children()) {
        if (const Ref<Transform> deeper = FindDeepChild(*child, name))
            return deeper;
    }
    return nullptr;
}

void PreferencesExtension::SaveVector3(Vector3 vector, const std::string& tag) {
    for (int axis = 0; axis < Vector3::length(); ++axis)
        Preferences::SetFloat(tag + AxisSuffixes[axis], vector[axis]);
}

Vector3 PreferencesExtension::LoadVector3(const std::string& tag) {
    Vector3 vector;
    for (int axis = 0; axis < Vector3::length(); ++axis)
        vector[axis] = Preferences::GetFloat(tag + AxisSuffixes[axis]);
    return vector;
}

void PreferencesExtension::ClearVector3(const std::string& tag) {
    for (const char* suffix : AxisSuffixes)
        Preferences::DeleteKey(tag + suffix);
}

}  // namespace hg

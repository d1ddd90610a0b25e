/*
 * Reads the named axes and buttons from the input settings and finds them by name. The `Describe`
 * functions tie the names in the JSON to members, `Load` fills a `Bindings` through them, and a
 * lookup that finds nothing throws with the kind, name and file.
 */
#include "engine/input/Bindings.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr std::string_view File = "settings/input.json";

// Serves both maps. Their `std::less<>` lets `find` take a `string_view` without building a
// string. The result refers into the map, so it must not outlive the `Bindings`.
template <class Map>
const Map::mapped_type& Named(const Map& bindings, std::string_view kind, std::string_view name) {
    const auto found = bindings.find(name);
    if (found == bindings.end())
        throw DataError(fmt::format("there is no {} '{}' in {}", kind, name, File));
    return found->second;
}

}  // namespace

void Describe(EnumType<AxisMotion>& type) {
    // These are the spellings the settings file has to use.
    type.Value("None", AxisMotion::None);
    type.Value("MouseX", AxisMotion::MouseX);
    type.Value("MouseY", AxisMotion::MouseY);
    type.Value("Wheel", AxisMotion::Wheel);
}

void AxisBinding::Describe(Type<AxisBinding>& type) {
    type.Field("Negative", &AxisBinding::Negative);
    type.Field("Positive", &AxisBinding::Positive);
    type.Field("Motion", &AxisBinding::Motion);
    type.Field("Scale", &AxisBinding::Scale);
}

void Bindings::Describe(Type<Bindings>& type) {
    type.Field("Axes", &Bindings::m_axes);
    type.Field("Buttons", &Bindings::m_buttons);
}

Bindings Bindings::Load() {
    Bindings bindings;
    InFile(File, [&] { Codec<Bindings>::Read(bindings, DataFiles::ReadJson(File), {}); });
    return bindings;
}

const AxisBinding& Bindings::AxisNamed(std::string_view name) const {
    return Named(m_axes, "axis", name);
}

const std::vector<Key>& Bindings::ButtonNamed(std::string_view name) const {
    return Named(m_buttons, "button", name);
}

}  // namespace hg

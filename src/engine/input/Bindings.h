#pragma once

#include "engine/input/Key.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

/// A movement that an axis can follow.
enum class AxisMotion { None, MouseX, MouseY, Wheel };

void Describe(EnumType<AxisMotion>& type);

struct AxisBinding {
    static void Describe(Type<AxisBinding>& type);

    std::vector<Key> Negative;
    std::vector<Key> Positive;
    AxisMotion Motion = AxisMotion::None;
    float Scale = 0.1f;  ///< Per pixel or notch of the motion.
};

/// The named axes and buttons of settings/input.json.
class Bindings {
public:
    static void Describe(Type<Bindings>& type);
    static Bindings Load();

    /// An unknown name is a `DataError`.
    const AxisBinding& AxisNamed(std::string_view name) const;
    const std::vector<Key>& ButtonNamed(std::string_view name) const;

private:
    std::map<std::string, AxisBinding, std::less<>> m_axes;
    std::map<std::string, std::vector<Key>, std::less<>> m_buttons;
};

}  // namespace hg

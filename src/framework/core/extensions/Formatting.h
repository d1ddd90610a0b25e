#pragma once

#include "engine/base/Color.h"

#include <string>
#include <string_view>

namespace hg {

namespace TimeUtils {

/// Minutes and seconds, as in "01:05" or "123:04".
std::string GetTimeString(float seconds);

}  // namespace TimeUtils

namespace PercentUtils {

/// 0..100, rounded down. Of a `max` of 0, anything above 0 is 100.
int CalculatePercent(int current, int max);

}  // namespace PercentUtils

namespace ColorUtils {

/// "#FF8000", without the alpha.
std::string ColorToHex(Color32 color);

/// Reads the first six characters, with no "#" before them. Anything but hex digits there throws.
Color32 HexToColor(std::string_view hex);

}  // namespace ColorUtils

namespace Extensions {

/// A field's name for people to read: "m_MaxHealth2" gives "Max Health 2".
std::string ToDisplayName(std::string_view name);

}  // namespace Extensions

}  // namespace hg

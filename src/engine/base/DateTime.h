#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace hg {

/// A date and time as a wall clock shows it, counted in ticks of 100 ns since the start of the year 1.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  ///< The end of the year 9999.

    DateTime() = default;

    /// Ticks are clamped to 0..MaxTicks, since they may come from a damaged file.
    explicit DateTime(std::int64_t ticks);

    /// In the local time zone.
    static DateTime Now();

    std::int64_t Ticks() const { return m_ticks; }

    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern and keeps the rest, as in "HH:mm dd.MM.yyyy".
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_ticks = 0;
};

}  // namespace hg

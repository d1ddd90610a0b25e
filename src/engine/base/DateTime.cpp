/*
 * Turns ticks into calendar fields and text, and reads the local clock as ticks. The calendar work
 * is left to std::chrono, with days counted from FirstDay.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace hg {
namespace {

namespace chrono = std::chrono;

using TickCount = chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

// Before the system clock's epoch of 1970, so subtracting it adds the days since year 1.
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

struct Field {
    std::string_view Letters;
    std::int64_t Value = 0;
};

std::array<Field, 6> FieldsOf(TickCount ticks) {
    // Whole days give the date and the rest gives the time: 864,000,000,000 ticks are midnight on
    // 2 January of year 1.
    const auto days = chrono::floor<chrono::days>(ticks);
    const chrono::year_month_day date(FirstDay + days);
    const chrono::hh_mm_ss time(ticks - days);
    return {{{"yyyy", static_cast<int>(date.year())},
             {"MM", static_cast<unsigned>(date.month())},
             {"dd", static_cast<unsigned>(date.day())},
             {"HH", time.hours().count()},
             {"mm", time.minutes().count()},
             {"ss", time.seconds().count()}}};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : m_ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}

DateTime DateTime::Now() {
    const chrono::system_clock::time_point now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, such as 3600 for UTC+1. Adding it makes the ticks show
    // local time.
    return DateTime((chrono::floor<TickCount>(now) - FirstDay + chrono::seconds(local.tm_gmtoff)).count());
}

std::string DateTime::ToString(std::string_view pattern) const {
    const auto fields = FieldsOf(TickCount(m_ticks));
    std::string text;
    while (!pattern.empty()) {
        // Case matters, as it tells MM from mm. A lone M matches nothing and is copied.
        const auto field = std::ranges::find_if(fields, [&](const Field& f) { return pattern.starts_with(f.Letters); });
        if (field == fields.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // Pads with zeros to the width of the letters: minute 7 becomes "07".
            text += fmt::format("{:0{}}", field->Value, field->Letters.size());
            pattern.remove_prefix(field->Letters.size());
        }
    }
    return text;
}

}  // namespace hg

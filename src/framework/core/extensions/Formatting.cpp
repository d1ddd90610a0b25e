/*
 * Turns values into display text, and colors to and from hex, without keeping state between calls.
 * `ToDisplayName` looks back at the last character it wrote to decide whether a space is due.
 */
#include "framework/core/extensions/Formatting.h"

#include "engine/base/Scalar.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace hg {
namespace {

constexpr float SecondsPerMinute = 60.0f;

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// A letter after a capital does not open a word, so "HUDText" stays whole. Of a number only the
// first digit does: "Slot12" gives "Slot 12".
bool StartsWord(char previous, char letter) {
    if (previous == ' ' || IsUpper(previous))
        return false;
    return IsUpper(letter) || (IsDigit(letter) && !IsDigit(previous));
}

// Text that is nothing but the prefix is kept, so the result is empty only for empty text.
std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

std::string TimeUtils::GetTimeString(float seconds) {
    const int minutes = ToInt(seconds / SecondsPerMinute);
    return fmt::format("{:02}:{:02}", minutes, ToInt(seconds - SecondsPerMinute * static_cast<float>(minutes)));
}

int PercentUtils::CalculatePercent(int current, int max) {
    if (max == 0)
        return current > 0 ? 100 : 0;
    return ToInt(Clamp01(static_cast<float>(current) / static_cast<float>(max)) * 100.0f);
}

std::string ColorUtils::ColorToHex(Color32 color) {
    return fmt::format("#{:02X}{:02X}{:02X}", color.R, color.G, color.B);
}

Color32 ColorUtils::HexToColor(std::string_view hex) {
    constexpr std::size_t Digits = 6;
    std::uint32_t rgb = 0;
    // The size test comes first because `from_chars` reads through raw pointers. The end pointer
    // then shows whether all six characters were digits.
    if (hex.size() < Digits || std::from_chars(hex.data(), hex.data() + Digits, rgb, 16).ptr != hex.data() + Digits)
        throw std::invalid_argument(fmt::format("'{}' does not begin with six hex digits", hex));
    // For "FF8000" the shifts and narrowing casts leave 0xFF, 0x80 and 0x00.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::string Extensions::ToDisplayName(std::string_view name) {
    std::string display;
    for (const char letter : WithoutPrefix(WithoutPrefix(name, "m_"), "_")) {
        if (!display.empty() && StartsWord(display.back(), letter))
            display += ' ';
        display += letter;
    }
    return display;
}

}  // namespace hg

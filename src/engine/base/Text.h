#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hg {

/// A value that fills a placeholder.
struct FormatArgument {
    template <typename T>
    explicit FormatArgument(const T& value) : Text(fmt::format("{}", value)) {
        if constexpr (std::is_arithmetic_v<T>)
            Number = static_cast<double>(value);
    }

    std::string Text;
    std::optional<double> Number;
};

/// Fills a pattern that comes from data. "{0}" is the first argument; "{0:00.0}" shows a number with at least two
/// digits and one decimal; "{{" and "}}" are braces. Empty when the pattern is malformed or asks for a missing
/// argument.
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

/// As TryFormat, but a bad pattern comes back as it stands: a slip in a translation must not stop the game.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    std::optional<std::string> text = TryFormat(pattern, arguments);
    return text ? std::move(*text) : std::string(pattern);
}

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Takes the first character off UTF-8 text. A byte that starts no valid character is taken alone and gives
/// ReplacementCharacter; empty text gives 0.
char32_t TakeCodePoint(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);

/// Maps the case of UTF-8 text in any alphabet, character by character.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without the blanks, tabs and line ends on either side. It points into `text`.
std::string_view Trim(std::string_view text);

/// The whole text must be one decimal number that is finite and fits; the locale plays no part.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace hg

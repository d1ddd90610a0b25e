/*
 * Fills patterns with arguments, walks UTF-8 text character by character, and cuts and parses
 * strings. TryFormat finds each placeholder and hands its inside to FillPlaceholder, which picks
 * the argument and lets FormatNumber shape it if a picture is given. The UTF-8 readers share
 * TakeValidCodePoint, which shortens the view passed to it; it removes at least one byte each
 * time, and so their loops end.
 */
#include "engine/base/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace hg {
namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" leaves `stop` short of
    // `end`. Empty text and numbers that do not fit come back as errors.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// Shows a number after a picture of zeros, such as "00.0".
std::optional<std::string> FormatNumber(double number, std::string_view picture) {
    constexpr std::size_t LongestPicture = 32;
    // Without a point, find gives npos and the minimum turns that into the full length.
    const std::size_t digits = std::min(picture.find('.'), picture.size());
    const auto zeros = static_cast<std::size_t>(std::ranges::count(picture, '0'));
    const std::size_t points = digits < picture.size() ? 1 : 0;
    // Only zeros and at most one point pass, since a second point makes the counts disagree. This
    // must come before the subtraction below, which relies on `digits` counting nothing but zeros.
    // The length limit also bounds the width that a pattern can ask for.
    if (zeros + points != picture.size() || picture.size() > LongestPicture)
        return std::nullopt;

    const std::size_t decimals = zeros - digits;
    // The width covers the whole text, with point and minus sign. For "00.0" and -3.14159 there is
    // 1 decimal and the width is 3 + 1 + 1 = 5, which gives "-03.1".
    const std::size_t width = zeros + (decimals > 0 ? 1 : 0) + (std::signbit(number) ? 1 : 0);
    return fmt::format("{:0{}.{}f}", number, width, decimals);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<std::size_t> index = ParseWhole<std::size_t>(placeholder.substr(0, colon));
    // The index is parsed as unsigned, so "{-1}" fails as "{x}" does.
    if (!index || *index >= arguments.size())
        return std::nullopt;

    const FormatArgument& argument = arguments[*index];
    // A picture after the colon is ignored for an argument that is not a number.
    if (colon == std::string_view::npos || !argument.Number)
        return argument.Text;
    return FormatNumber(*argument.Number, placeholder.substr(colon + 1));
}

/// Takes the first character off text that is not empty, or one byte and nothing when it is not valid.
std::optional<char32_t> TakeValidCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &codePoint);
    // An invalid sequence gives a negative length. Dropping just one byte lets reading resume at
    // the next valid character.
    text.remove_prefix(length > 0 ? length : 1);
    if (length <= 0)
        return std::nullopt;
    return codePoint;
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    // Only a first guess: a character may take more or fewer bytes once its case is mapped.
    mapped.reserve(text.size());
    while (!text.empty())
        AppendUtf8(mapped, map(static_cast<utf8proc_int32_t>(TakeCodePoint(text))));
    return mapped;
}

}  // namespace

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}" and is not
        // filled.
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (isEscape || (pattern.front() != '{' && pattern.front() != '}')) {
            text += pattern.front();
            pattern.remove_prefix(isEscape ? 2 : 1);
            continue;
        }

        const std::size_t close = pattern.find('}');
        // At this point the front is a single brace: 0 means a stray "}", and npos a "{" that is
        // never closed.
        if (close == 0 || close == std::string_view::npos)
            return std::nullopt;
        const std::optional<std::string> filled = FillPlaceholder(pattern.substr(1, close - 1), arguments);
        if (!filled)
            return std::nullopt;
        text += *filled;
        pattern.remove_prefix(close + 1);
    }
    return text;
}

char32_t TakeCodePoint(std::string_view& text) {
    // A real U+0000 in the text gives 0 too, so loops must test for empty text and not for this
    // result.
    return text.empty() ? U'\0' : TakeValidCodePoint(text).value_or(ReplacementCharacter);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    // A value beyond U+10FFFF encodes to length 0 and appends nothing.
    text.append(reinterpret_cast<const char*>(bytes.data()), length);
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        // Tests the optional rather than looking for ReplacementCharacter, which valid text may
        // itself contain.
        if (!TakeValidCodePoint(text))
            return false;
    }
    return true;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Runs to the end when no separator is left. "a,,b" gives "a", "" and "b"; empty text
        // gives one empty piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // Text of blanks alone must leave here, as substr would throw for a start of npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace hg

/*
 * Cuts a script line into pieces and turns them into words, numbers or JSON. The Take methods all
 * end up in TakePiece, which cuts the front off m_rest and trims what is left, so they must be
 * called in the order in which the pieces stand. m_rest is only a view, so the text must outlive
 * the Line.
 */
#include "drive/Line.h"

#include "drive/Errors.h"
#include "engine/base/Text.h"
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg {
namespace {

constexpr float LongestWait = 24.0f * 60.0f * 60.0f;

// Scans to the first blank outside quotes and brackets. For `{"a": 1} 5` the blank after the colon
// lies at depth 1 and is passed over, so the length is 8.
std::size_t LengthOfPiece(std::string_view text) {
    bool isQuoted = false;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            at += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            ++depth;
        else if (character == ']' || character == '}')
            --depth;
        else if (depth == 0 && (character == ' ' || character == '\t'))
            return at;
    }
    if (isQuoted || depth != 0)
        throw BadScript(fmt::format("a quote or a bracket has no partner in: {}", text));
    return text.size();
}

}  // namespace

void Line::RequireEnd() const {
    if (!IsAtEnd())
        throw BadScript(fmt::format("unexpected '{}'", m_rest));
}

std::string Line::TakeWord(std::string_view what) {
    std::string word(TakePiece(what));
    std::erase(word, '"');
    return word;
}

std::string Line::TakeOneOf(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::format("one of {}", fmt::join(choices, " "));
    std::string word = TakeWord(what);
    if (std::ranges::find(choices, word) == choices.end())
        throw BadScript(fmt::format("expected {}, found '{}'", what, word));
    return word;
}

float Line::TakeNumber(std::string_view what) {
    const std::string_view piece = TakePiece(what);
    const std::optional<float> number = ParseFloat(piece);
    if (!number)
        throw BadScript(fmt::format("expected a number for {}, found '{}'", what, piece));
    return *number;
}

float Line::TakeNumberWithin(std::string_view what, float lowest, float highest) {
    const float number = TakeNumber(what);
    // Both bounds are allowed: TakeSeconds accepts 0 as well as 86400.
    if (number < lowest || number > highest)
        throw BadScript(fmt::format("expected {} within {}..{}, found {}", what, lowest, highest, number));
    return number;
}

float Line::TakeSeconds() {
    return TakeNumberWithin("SECONDS", 0.0f, LongestWait);
}

Data Line::TakeJson() {
    const std::string_view piece = TakePiece("a VALUE");
    try {
        return ParseJson(piece);
    } catch (const DataError&) {
        throw BadScript(fmt::format("expected JSON, found '{}'", piece));
    }
}

std::string_view Line::TakePiece(std::string_view what) {
    if (IsAtEnd())
        throw BadScript(fmt::format("expected {}", what));
    // The rest is already trimmed and not empty here. A `#` inside a piece does not end it, so
    // `Type#2` stays whole.
    const std::string_view piece = m_rest.substr(0, LengthOfPiece(m_rest));
    m_rest.remove_prefix(piece.size());
    SkipBlanks();
    return piece;
}

void Line::SkipBlanks() {
    m_rest = Trim(m_rest);
}

}  // namespace hg

/*
 * Reads rich-text tags one at a time from the front of a text and keeps the bold, size and colour
 * that hold at that point. A caller resets it, then tries for a tag before each character. A tag
 * that is not understood stays in the text and changes nothing.
 */
#include "engine/ui/text/Markup.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

namespace hg {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()))
        return std::nullopt;
    std::uint32_t code = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was not a hex digit. Eight digits at most
    // always fit into 32 bits.
    if (std::from_chars(text.data() + 1, end, code, 16).ptr != end)
        return std::nullopt;
    // A colour without alpha is made opaque: FF8000 becomes FF8000FF, so red is always the top
    // byte.
    if (!hasAlpha)
        code = code << 8 | 0xFF;
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(code >> index * 8); };
    return ToColor({byte(3), byte(2), byte(1), byte(0)});
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isPercent = text.ends_with('%');
    const std::optional<float> number = ParseFloat(text.substr(0, text.size() - (isPercent ? 1 : 0)));
    if (!number || *number <= 0.0f)
        return std::nullopt;
    // A percentage is of the untagged size, not of the enclosing tag's: 150% of 24 is 36, however
    // deep it is nested.
    return isPercent ? baseSize * *number / 100.0f : *number;
}

// A value that could not be parsed leaves the stack alone, and the false makes the whole tag
// ordinary text.
template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

// A closing tag with nothing to close is still taken, without effect.
template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty())
        stack.pop_back();
}

}  // namespace

void Markup::Reset(float size) {
    m_baseSize = size;
    m_boldDepth = 0;
    m_sizes.clear();
    m_colors.clear();
}

bool Markup::TakeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const std::string_view tag = text.substr(1, end - 1);

    // Text that was put into capitals keeps its tags.
    const std::string name = ToLower(tag.substr(0, tag.find('=')));
    // The minimum keeps a tag without a value, such as `b`, from starting past its own end; it
    // gets an empty value.
    const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    const bool isKnown = name.starts_with('/') ? Close(ToLower(tag.substr(1))) : Open(name, value);
    if (isKnown)
        text.remove_prefix(end + 1);
    return isKnown;
}

bool Markup::Open(std::string_view name, std::string_view value) {
    if (name == "color")
        return Push(m_colors, ParseColor(value));
    if (name == "size")
        return Push(m_sizes, ParseSize(value, m_baseSize));
    if (name != "b")
        return false;
    ++m_boldDepth;
    return true;
}

// Each kind closes by itself, so tags of different kinds may overlap.
bool Markup::Close(std::string_view name) {
    if (name == "color")
        Pop(m_colors);
    else if (name == "size")
        Pop(m_sizes);
    else if (name == "b")
        m_boldDepth = std::max(m_boldDepth - 1, 0);
    else
        return false;
    return true;
}

}  // namespace hg

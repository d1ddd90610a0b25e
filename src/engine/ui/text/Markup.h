#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace hg {

/// Follows the tags of rich text: `<b>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<size=30>`, `<size=150%>`,
/// and their closing forms. Tags nest, and anything else in angle brackets is ordinary text.
class Markup {
public:
    /// Starts a text whose untagged size is `size`.
    void Reset(float size);

    /// Takes a tag off the front of `text`, if one is there.
    bool TakeTag(std::string_view& text);

    bool IsBold() const { return m_boldDepth > 0; }
    float Size() const { return m_sizes.empty() ? m_baseSize : m_sizes.back(); }
    std::optional<Color> GetColor() const { return m_colors.empty() ? std::nullopt : std::optional(m_colors.back()); }

private:
    bool Open(std::string_view name, std::string_view value);
    bool Close(std::string_view name);

    float m_baseSize = 0.0f;
    int m_boldDepth = 0;
    std::vector<float> m_sizes;
    std::vector<Color> m_colors;
};

}  // namespace hg

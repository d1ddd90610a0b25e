#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace hg {

/// UTF-8 text on an element: plain, or with `Rich` set, with tags for colour, bold and size.
class Label final : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label() : Graphic(false) {}

    /// As it was given, tags and all. Setting the same text again costs nothing.
    const std::string& Text() const { return m_block.Text(); }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return m_block.Style(); }
    void SetStyle(const TextStyle& style);
    bool IsRich() const { return Style().IsRich; }

    float ContentWidth() override;
    float ContentHeight(float width) override { return m_block.Measure(width).y; }
    void Paint(Painter& painter) override { m_block.Paint(painter, GetElement().LocalRect()); }

private:
    TextBlock m_block;
};

}  // namespace hg

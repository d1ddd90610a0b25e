/*
 * Connects a text block to the element it is drawn on. Text and style are handed to the block, and
 * the label is marked stale only when the block reports a change. Fields read from data go through
 * the same setters.
 */
#include "engine/ui/Label.h"

#include "engine/data/Type.h"

#include <limits>

namespace hg {
namespace {

template <class V>
void StyleField(Type<Label>& type, std::string_view name, V TextStyle::* member) {
    const auto get = [member](const Label& label) { return label.Style().*member; };
    const auto set = [member](Label& label, const V& value) {
        // The style can be read only as a whole and const, so one member is changed in a copy, and
        // the copy goes back through SetStyle.
        TextStyle style = label.Style();
        style.*member = value;
        label.SetStyle(style);
    };
    type.Field(name, get, set);
}

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>();
    type.Field("Text", &Label::Text, &Label::SetText);
    StyleField(type, "Font", &TextStyle::Font);
    StyleField(type, "Size", &TextStyle::Size);
    StyleField(type, "MinSize", &TextStyle::MinSize);
    StyleField(type, "Align", &TextStyle::Align);
    StyleField(type, "Bold", &TextStyle::IsBold);
    StyleField(type, "Rich", &TextStyle::IsRich);
    StyleField(type, "Wrap", &TextStyle::Wraps);
    StyleField(type, "LineSpacing", &TextStyle::LineSpacing);
    StyleField(type, "LetterSpacing", &TextStyle::LetterSpacing);
    StyleField(type, "Outline", &TextStyle::Outline);
    StyleField(type, "OutlineColor", &TextStyle::OutlineColor);
    StyleField(type, "Shadow", &TextStyle::Shadow);
    StyleField(type, "ShadowColor", &TextStyle::ShadowColor);
}

void Label::SetText(std::string_view text) {
    if (m_block.SetText(text))
        MarkStale();
}

void Label::SetStyle(const TextStyle& style) {
    if (m_block.SetStyle(style))
        MarkStale();
}

float Label::ContentWidth() {
    // An infinite width sets no limit to wrap at, so this asks for the unwrapped width.
    return m_block.Measure(std::numeric_limits<float>::infinity()).x;
}

}  // namespace hg

#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Element.h"

namespace hg {

/// Places the running children of an element, overruling their anchors and positions.
class Layout : public ElementPart {
public:
    static void Describe(Type<Layout>& type);

    /// Whether a child is one that a layout places.
    static bool Governs(const Element& child);

    const Margins& Padding() const { return m_padding; }
    void SetPadding(const Margins& padding) { Rearrange(m_padding, padding); }

    /// The room that the children and the padding need, in canvas units.
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

    virtual void Arrange() = 0;

protected:
    /// The governed children, in order.
    const std::vector<Element*>& Members();

    /// The element's rectangle without the padding.
    Rect Room() const { return m_padding.Shrink(GetElement().LocalRect()); }

    /// A rectangle of `size` at the aligned place in `room`.
    Rect Aligned(Vector2 size, const Rect& room) const;

private:
    Margins m_padding;
    Alignment m_alignment = Alignment::TopLeft;
    std::vector<Element*> m_members;
};

/// What an element asks of its parent's layout.
class LayoutItem final : public ElementPart {
public:
    static void Describe(Type<LayoutItem>& type);

    /// Canvas units; a negative one leaves it to the element.
    float PreferredWidth() const { return m_preferredWidth; }
    float PreferredHeight() const { return m_preferredHeight; }
    void SetPreferredWidth(float width) { Rearrange(m_preferredWidth, width); }
    void SetPreferredHeight(float height) { Rearrange(m_preferredHeight, height); }

    /// Its share of the room that is left over, or missing, along a row or a column.
    float Grow() const { return m_grow; }

    /// An ignored element keeps to its own anchors.
    bool IsIgnored() const { return m_isIgnored; }

private:
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_grow = 0.0f;
    bool m_isIgnored = false;
};

}  // namespace hg

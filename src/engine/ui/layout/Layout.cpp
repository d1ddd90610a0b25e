/*
 * Holds what all layouts share: which children they place, and how a block is aligned within the
 * room.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/data/Type.h"

namespace hg {

void Layout::Describe(Type<Layout>& type) {
    type.Priority(EnginePriority);
    type.Field("Padding", &Layout::Padding, &Layout::SetPadding);
    type.Field("Align", &Layout::m_alignment);
}

bool Layout::Governs(const Element& child) {
    const LayoutItem* item = child.GetParts().Item;
    return !item || !item->IsIgnored();
}

const std::vector<Element*>& Layout::Members() {
    // The list is reused, so a reference from an earlier call sees the new contents.
    m_members.clear();
    for (Element* child : GetElement().Children()) {
        if (Governs(*child))
            m_members.push_back(child);
    }
    return m_members;
}

Rect Layout::Aligned(Vector2 size, const Rect& room) const {
    // At a fraction of 0.5, a block 60 wide starts 20 into a room of 100. A block larger than the
    // room gives a negative difference and sticks out instead.
    const Vector2 corner = room.Min + (room.Size() - size) * FractionOf(m_alignment);
    return {corner, corner + size};
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Priority(EnginePriority);
    type.Field("PreferredWidth", &LayoutItem::PreferredWidth, &LayoutItem::SetPreferredWidth);
    type.Field("PreferredHeight", &LayoutItem::PreferredHeight, &LayoutItem::SetPreferredHeight);
    type.Field("Grow", &LayoutItem::m_grow);
    type.Field("Ignore", &LayoutItem::m_isIgnored);
}

}  // namespace hg

#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace hg {

/// Moves a child that is larger than itself by dragging, flinging and the wheel, along each axis where it is larger.
class ScrollView final : public ElementPart, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// In this element's space.
    Rect ContentRect() const;

    /// Goes no further than keeps the view covered. Content that is too small rests at the top left.
    void MoveContent(Vector2 shift);
    void ShowThumb() const;

    Ref<Element> m_content;
    Ref<Graphic> m_thumb;  ///< Covers as much of its parent's height as is seen of the content.
    std::optional<int> m_draggedBy;
    Vector2 m_shift;     ///< Asked for in this frame.
    Vector2 m_velocity;  ///< Canvas units a second.
    Vector2 m_seenRoom;
    Vector2 m_seenContentSize;
};

}  // namespace hg

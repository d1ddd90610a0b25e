/*
 * Scrolls a content element once a frame. Drag and wheel events only add to m_shift; OnLateFrame
 * takes the sum, adds the fling, and has MoveContent limit it and ShowThumb mirror the result.
 * While a pointer drags, m_velocity follows its speed, and after the release it carries the
 * content on until friction brings it down to the resting speed.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"

#include <utility>

namespace hg {
namespace {

constexpr float UnitsPerNotch = 60.0f;
constexpr float RestingSpeed = 10.0f;

/// Rates a second at which the speed takes on that of the finger, and dies down without one.
constexpr float Grip = 20.0f;
constexpr float Friction = 4.0f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Priority(EnginePriority);
    type.Field("Content", &ScrollView::m_content);
    type.Field("Thumb", &ScrollView::m_thumb);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // Also keeps the division by seconds below from meeting zero.
    if (!m_content || seconds <= 0.0f)
        return;

    Vector2 shift = std::exchange(m_shift, {});
    if (m_draggedBy) {
        m_velocity = Lerp(m_velocity, shift / seconds, Grip * seconds);
    } else if (Length(m_velocity) > RestingSpeed) {
        shift += m_velocity * seconds;
        // The exponential makes the slowing independent of the frame rate: after a quarter of a
        // second exp(-1), about 37%, of the speed is left.
        m_velocity *= std::exp(-Friction * seconds);
    }

    const Vector2 room = GetElement().LocalRect().Size();
    const Vector2 contentSize = m_content->LocalRect().Size();
    // A change of either size goes on without a shift, since it can uncover the view or alter the
    // thumb.
    if (shift == Vector2(0.0f) && room == m_seenRoom && contentSize == m_seenContentSize)
        return;
    m_seenRoom = room;
    m_seenContentSize = contentSize;
    MoveContent(shift);
    ShowThumb();
}

void ScrollView::OnDisable() {
    ElementPart::OnDisable();
    m_velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer keeps the drag until it lets go.
    if (m_draggedBy || event.Button != PointerButton::Left)
        return;
    m_draggedBy = event.Id;
    m_velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_draggedBy == event.Id)
        m_shift += Vector2(GetTransform().VectorToLocal({event.Delta, 0.0f}));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_draggedBy == event.Id)
        m_draggedBy.reset();
}

void ScrollView::OnWheel(float notches) {
    m_shift.y -= notches * UnitsPerNotch;
    m_velocity = {};
}

Rect ScrollView::ContentRect() const {
    const Vector2 pivot(m_content->GetTransform().LocalPosition());
    return {pivot + m_content->LocalRect().Min, pivot + m_content->LocalRect().Max};
}

void ScrollView::MoveContent(Vector2 shift) {
    const Rect& view = GetElement().LocalRect();
    const Rect content = ContentRect();
    // With a view of 0..100, content at 0..300 may shift by -200..0. For content that is too small
    // the limits cross and the outer call wins, which is the left edge here and the top edge
    // below: content at 0..60 has limits 40 and 0, and gets 0.
    shift.x = std::min(std::max(shift.x, view.Max.x - content.Max.x), view.Min.x - content.Min.x);
    shift.y = std::max(std::min(shift.y, view.Min.y - content.Min.y), view.Max.y - content.Max.y);
    m_content->SetPosition(m_content->Position() + shift);
}

void ScrollView::ShowThumb() const {
    if (!m_thumb)
        return;
    const Rect& view = GetElement().LocalRect();
    const Rect content = ContentRect();
    // With the content at -200..100 and the view at 0..100, the thumb spans 0.67..1, the top
    // third.
    const auto fractionAt = [&](float y) { return InverseLerp(content.Min.y, content.Max.y, y); };
    m_thumb->SetEnabled(content.Height() > view.Height());
    m_thumb->GetElement().SetAnchors({{0.0f, fractionAt(view.Min.y)}, {1.0f, fractionAt(view.Max.y)}});
}

}  // namespace hg

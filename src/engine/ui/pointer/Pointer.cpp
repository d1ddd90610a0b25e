/*
 * Follows one pointer and tells handlers when it enters, presses, drags or turns the wheel over
 * them. MoveTo keeps the position and the object underneath current, and the other calls work from
 * these, so it comes first in a frame. Each set of receivers remembers whom it told of a
 * beginning, so that the same components get the end.
 */
#include "engine/ui/pointer/Pointer.h"

#include "engine/host/Screen.h"
#include "engine/ui/Canvases.h"

#include <utility>

namespace hg {
namespace {

/// The share of the screen's height that a finger may slip by and still be pressing.
constexpr float DragThreshold = 0.015f;

}  // namespace

void Pointer::MoveTo(Vector2 position) {
    m_event.Delta = position - std::exchange(m_event.Position, position);
    const bool hasMoved = m_event.Delta != Vector2(0.0f);
    const std::uint64_t changes = Canvases::ChangeCount();
    // The exchange stands first so that the count is stored in every case. The lookup is skipped
    // while neither the pointer, the interface nor the hovered handlers have changed.
    if (std::exchange(m_seenChanges, changes) != changes || hasMoved || m_hovered.HaveStopped())
        Hover(Canvases::ObjectAt(position));

    if (m_pressed.HaveStopped())
        EndPress();
    if (m_dragged.HaveStopped())
        EndDrag();
    if (hasMoved && m_dragged.Object())
        Drag();
}

void Pointer::Press() {
    // A press that comes without a release before it still ends the earlier one.
    EndPress();
    EndDrag();
    m_event.PressPosition = m_event.Position;
    m_event.Delta = {};
    m_pressed.Take(m_pressed.Nearest(m_event.Over));
    m_dragged.Take(m_dragged.Nearest(m_event.Over));
    m_pressed.Send(&IPressHandler::OnPointerDown, m_event);
}

void Pointer::Release() {
    // Decided before the up is sent, since its handlers may change the scene. If a drag has ended
    // the press, no receivers are left and no click arrives.
    const bool isClick = m_pressed.Nearest(m_event.Over) == m_pressed.Object();
    m_pressed.Send(&IPressHandler::OnPointerUp, m_event);
    if (isClick)
        m_pressed.Send(&IPressHandler::OnPointerClick, m_event);
    m_pressed.Take(nullptr);
    EndDrag();
}

void Pointer::TurnWheel(float notches) {
    m_wheeled.Take(m_wheeled.Nearest(m_event.Over));
    m_wheeled.Send(&IWheelHandler::OnWheel, notches);
}

void Pointer::Leave() {
    // Makes the next MoveTo look up the object again, even at the same position.
    m_seenChanges.reset();
    m_event.Over = nullptr;
    EndPress();
    EndDrag();
    Hover(nullptr);
}

void Pointer::Hover(const Ref<SceneObject>& over) {
    m_event.Over = over;
    const Ref<SceneObject> target = m_hovered.Nearest(over);
    // Other buttons still record `Over`, which their presses start from. An unchanged target is
    // entered anew if its handlers had stopped.
    if (m_event.Button != PointerButton::Left || (target == m_hovered.Object() && !m_hovered.HaveStopped()))
        return;
    m_hovered.Send(&IHoverHandler::OnPointerExit, m_event);
    m_hovered.Take(target);
    m_hovered.Send(&IHoverHandler::OnPointerEnter, m_event);
}

void Pointer::Drag() {
    if (!m_isDragging) {
        if (m_pressed.Object() && m_pressed.Object() != m_dragged.Object()) {
            // On a screen 1080 pixels high, this waits for about 16 pixels of movement.
            if (Distance(m_event.Position, m_event.PressPosition) < Screen::Size().y * DragThreshold)
                return;
            EndPress();
        }
        m_isDragging = true;
        m_dragged.Send(&IDragHandler::OnBeginDrag, m_event);
    }
    m_dragged.Send(&IDragHandler::OnDrag, m_event);
}

void Pointer::EndPress() {
    m_pressed.Send(&IPressHandler::OnPointerUp, m_event);
    m_pressed.Take(nullptr);
}

void Pointer::EndDrag() {
    // A drag that was never begun is dropped without an end event.
    if (std::exchange(m_isDragging, false))
        m_dragged.Send(&IDragHandler::OnEndDrag, m_event);
    m_dragged.Take(nullptr);
}

}  // namespace hg

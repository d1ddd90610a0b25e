#pragma once

#include "engine/ui/pointer/Receivers.h"

#include <optional>

namespace hg {

/// Turns the movements of one finger or one mouse button into events.
class Pointer {
public:
    /// The left button speaks for the whole mouse in hovering.
    Pointer(int id, PointerButton button) : m_event{.Id = id, .Button = button} {}

    int Id() const { return m_event.Id; }

    /// Call it every frame while the pointer is there, moved or not: the interface may have changed under it.
    void MoveTo(Vector2 position);

    void Press();
    void Release();
    void TurnWheel(float notches);

    /// Ends all that is under way, without a click.
    void Leave();

private:
    void Hover(const Ref<SceneObject>& over);
    void Drag();
    void EndPress();
    void EndDrag();

    PointerEvent m_event;
    Receivers<IHoverHandler> m_hovered;
    Receivers<IPressHandler> m_pressed;
    Receivers<IDragHandler> m_dragged;
    Receivers<IWheelHandler> m_wheeled;
    bool m_isDragging = false;
    std::optional<std::uint64_t> m_seenChanges;  ///< The state of the interface when `Over` was last looked up.
};

}  // namespace hg

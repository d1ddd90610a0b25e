#pragma once

#include "engine/scene/SceneObject.h"

namespace hg {

/// A finger counts as the left button.
enum class PointerButton { Left, Right };

/// The mouse or one finger, as the interface sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    static constexpr int MouseId = -1;

    int Id = MouseId;  ///< The finger's index, for a finger.
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    Vector2 Delta;  ///< Since the last event of this pointer.
    Vector2 PressPosition;
    Ref<SceneObject> Over;  ///< The object whose graphic is under the pointer.
};

// A component implements those of the following that it needs. An event starts at the object under the pointer and
// climbs to the first that has a running handler of its kind. What has begun always ends: a handler that got an
// enter, a down or a drag's beginning gets the matching end, even if it has been deactivated in between.

class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After the up, if that came over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

/// A drag begins with the first movement of a press. One that belongs to another object than the press, as in a list
/// of buttons, waits for a clear movement, and then ends the press without a click.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive notches are away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace hg

#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Hook.h"
#include "engine/time/Routine.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/pointer/PointerHooks.h"

namespace hg::Vexmark::UI {

/// An on-screen button that acts as a finger lands on it, and reports how that finger is dragged.
/// It needs an `ElementGroup` and `PointerHooks` beside it.
class Button final : public Component {
public:
    static void Describe(Type<Button>& type);

    bool IsPressed() const { return isPressed; }
    bool OnPress() const { return clicked; }
    bool OnRelease() const { return released; }
    bool Toggle() const { return toggle; }

    /// The pixels that the finger has moved in this frame, times `Sensetive`. Zero while time stands still.
    Vector2 MoveInput() const;

    float defaultAlpha = 0.5f;
    float activeAlpha = 1.0f;
    bool Interactable = true;  ///< When false it still works, but does not light up.
    bool Dynamic = false;      ///< Follows the finger, and jumps back when released.
    bool CanBeHold = false;    ///< Stays lit while its toggle is on.

    bool isPressed = false;
    bool toggle = false;    ///< Flips at every press.
    bool clicked = false;   ///< From a press to the end of that frame.
    bool released = false;  ///< From a release to the end of that frame.

    Hook<> onClick;
    Hook<> onReset;
    float Sensetive = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    Routine WasClicked();
    Routine WasReleased();

    void ShowState();
    void FollowFinger();

    Ref<ElementGroup> canvasGroup;
    Ref<PointerHooks> eventTrigger;
    Vector2 touchInput;  ///< Pixels a second.
    Vector2 prevDelta;   ///< Where the finger was a frame ago.
    Vector2 dragInput;   ///< Where it is now.
    Vector2 defaultPos;
    Vector2 targetPos;  ///< Where a dynamic button goes while a finger holds it.
    Ref<Element> rect;
};

}  // namespace hg::Vexmark::UI

namespace hg {

/// Data knows it without its namespaces, since a colon has a meaning of its own in an address.
template <>
constexpr std::string_view TypeName<Vexmark::UI::Button>() {
    return "Button";
}

}  // namespace hg

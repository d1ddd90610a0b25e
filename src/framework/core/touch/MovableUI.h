#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace hg {

class Canvas;

/// An element that can be dragged about its canvas. Its pivot goes under the pointer.
class MovableUI : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<MovableUI>& type);

    Ref<Canvas> parentCanvas;  ///< Without one, the screen.
    bool IsMoving = false;
    bool CanMoving = false;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { IsMoving = false; }
};

}  // namespace hg

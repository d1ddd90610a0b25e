/*
 * Passes each hover, press and drag event that its object receives on to a hook. While it runs, it
 * counts as a handler of all three kinds, so such events climb no further than its object, even
 * when nothing listens to the hooks.
 */
#pragma once

#include "engine/scene/Hook.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace hg {

/// Offers an element's pointer events as hooks, to data and to components that would rather listen than handle.
class PointerHooks final : public Component, public IHoverHandler, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<PointerHooks>& type);

    Hook<PointerEvent> Enter;
    Hook<PointerEvent> Exit;
    Hook<PointerEvent> Down;
    Hook<PointerEvent> Up;
    Hook<PointerEvent> Click;
    Hook<PointerEvent> BeginDrag;
    Hook<PointerEvent> Drag;
    Hook<PointerEvent> EndDrag;

private:
    void OnPointerEnter(const PointerEvent& event) override { Enter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { Exit.Invoke(event); }
    void OnPointerDown(const PointerEvent& event) override { Down.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { Up.Invoke(event); }
    // A drag on this object does not end its press, so a release over it invokes Up and Click
    // before EndDrag.
    void OnPointerClick(const PointerEvent& event) override { Click.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { Drag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { EndDrag.Invoke(event); }
};

}  // namespace hg

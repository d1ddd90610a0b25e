/*
 * Sets the contract between a slot widget and those that follow it. The pointer handlers feed the
 * state and the messages, while Select and Deselect are called from outside, as by SlotGroup.
 * Selection is kept apart from the pointer's state, so a slot can be selected and pressed at once.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "framework/core/events/Message.h"
#include "framework/core/sound/SoundPlayer.h"
#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class Graphic;

template <class T>
class ContainerInterface;

/// A widget that can be selected, shows its state by a tint, and passes on what the pointer does to it.
class Slot : public UserInterfaceBehaviour, public IHoverHandler, public IPressHandler, public IDragHandler {
public:
    enum class State { Normal, Highlighted, Pressed };

    // Default of all three tints, so a slot with no colours set looks the same in every state.
    static constexpr Color Grey{0.5f, 0.5f, 0.5f};

    struct Transition {
        static void Describe(Type<Transition>& type);

        Color NormalColor = Grey;
        Color HighlightedColor = Grey;  ///< Also that of a selected slot.
        Color PressedColor = Grey;
        float FadeDuration = 0.1f;  ///< Unscaled seconds.
    };

    static void Describe(Type<Slot>& type);

    /// The view of plain slots above it, if any.
    Ref<ContainerInterface<Slot>> BaseParent() const { return m_baseParent; }
    bool IsSelected() const { return m_Selected; }

    virtual void Select();
    virtual void Deselect();

    // Drag messages carry the pointer first, while PointerDown and PointerUp carry the slot first,
    // so their handlers aren't interchangeable.
    void OnBeginDrag(const PointerEvent& pointer) override { BeginDrag.Send(pointer, this); }
    void OnDrag(const PointerEvent& pointer) override { Drag.Send(pointer, this); }
    void OnEndDrag(const PointerEvent& pointer) override { EndDrag.Send(pointer, this); }
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

    // Slot doesn't send this itself; ItemSlotInterface does, after it has redrawn its item.
    Message<Ref<Slot>> Refresh;  ///< It was drawn anew.
    Message<Ref<Slot>, PointerEvent> PointerDown;
    Message<Ref<Slot>, PointerEvent> PointerUp;
    Message<PointerEvent, Ref<Slot>> BeginDrag;
    Message<PointerEvent, Ref<Slot>> Drag;
    Message<PointerEvent, Ref<Slot>> EndDrag;
    // Sent at each refresh, also when the state is the same as before.
    Message<State> StateChanged;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Graphic> m_Graphic;

private:
    void RefreshState(State state);
    Color ColorOf(State state) const;

    Ref<ContainerInterface<Slot>> m_baseParent;
    Transition m_Transition;
    SoundPlayer m_PointerDownAudio;
    State m_State = State::Normal;
    // Set by the left button only, and kept while the pointer is outside, until a release.
    bool m_Pressed = false;
    bool m_Selected = false;
    bool m_PointerHovering = false;
};

}  // namespace hg

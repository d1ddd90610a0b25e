#pragma once

#include "engine/scene/Hook.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace hg {

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tint of a control's graphic in each state.
struct ControlColors {
    static void Describe(Type<ControlColors>& type);

    /// Without the multiplier.
    Color Of(ControlState state) const;

    Color Normal{0.8f, 0.8f, 0.8f};
    Color Highlighted = Colors::White;
    Color Pressed{0.6f, 0.6f, 0.6f};
    Color Selected{0.8f, 0.8f, 0.8f};
    Color Disabled{0.5f, 0.5f, 0.5f, 0.5f};
    float Multiplier = 1.0f;
    float FadeSeconds = 0.1f;
};

/// What buttons, sliders and toggles share: following the pointer through the states, and showing them.
/// A control is selected from its press until the next press of the interface elsewhere.
class Control : public ElementPart, public IHoverHandler, public IPressHandler {
public:
    enum class Change { Fading, AtOnce };

    static void Describe(Type<Control>& type);

    /// Its own switch and those of the groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    ControlState State() const;
    const ControlColors& GetColors() const { return m_colors; }

    /// Shows the state if it is no longer the one shown.
    void RefreshState(Change change = Change::Fading);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// As a press begins; the place for a sound.
    Hook<> OnPress;

protected:
    void OnValidate() override;
    void OnEnable() override;

    /// Tints the graphic. Called when the control is enabled and at every change of state.
    virtual void ShowState(ControlState state, Change change);

    /// Whether the event is one that works the control.
    bool Accepts(const PointerEvent& event) const { return event.Button == PointerButton::Left && IsInteractable(); }

private:
    Ref<Graphic> m_graphic;              ///< The object's own when data names none.
    std::vector<Ref<Graphic>> m_dimmed;  ///< Captions and the like, which fade while the control is disabled.
    ControlColors m_colors;
    bool m_isInteractable = true;
    int m_hoverCount = 0;
    int m_pressCount = 0;
    std::optional<ControlState> m_shownState;
};

}  // namespace hg

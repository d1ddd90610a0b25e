#pragma once

#include "engine/ui/Element.h"

namespace hg {

/// Fades an element and all below it together, and switches their input. Nested groups all have their say.
/// A group that is neither visible nor interactable lets the pointer through.
class ElementGroup final : public ElementPart {
public:
    static void Describe(Type<ElementGroup>& type);

    /// Whether every running group on and above the object is interactable.
    static bool AllowInteraction(const SceneObject& object);

    /// Clamped to 0..1. At 0 nothing below is drawn.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { Redraw(m_alpha, Clamp01(alpha)); }

    /// When false, the buttons, sliders and toggles below are disabled.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool interactable);

    /// When false, the pointer passes through all below.
    bool BlocksInput() const { return m_blocksInput; }
    void SetBlocksInput(bool blocks) { Redraw(m_blocksInput, blocks); }

    /// Switches all three.
    void SetShown(bool shown);

    bool TakesPointer() const { return m_blocksInput && (m_alpha > 0.0f || m_isInteractable); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshControls() const;

    float m_alpha = 1.0f;
    bool m_isInteractable = true;
    bool m_blocksInput = true;
};

}  // namespace hg

#pragma once

#include "engine/scene/Component.h"
#include "framework/core/events/Message.h"

namespace hg {

class Animator;
class AudioClip;
class ElementGroup;

/// A part of the interface that an animator shows and hides.
class Panel final : public Component {
public:
    static void Describe(Type<Panel>& type);

    bool IsVisible() const { return m_isVisible; }
    bool IsInteractable() const { return m_isInteractable; }
    bool RequiresManualOpening() const { return m_RequiresManualOpening; }

    /// Does nothing when the panel is already that way.
    void TryShow(bool show);

    /// False without an animator.
    bool TryRefresh();

    /// Hides it at once, and tells nobody. Always true.
    bool TryEnableDefaultMode();
    void SetIsInteractable(bool interactable);

    Message<bool> VisibilityChanged;

private:
    void OnCreate() override;

    bool m_isVisible = false;
    bool m_isInteractable = false;
    bool m_ShowOnAwake = false;
    bool m_RequiresManualOpening = false;
    Ref<ElementGroup> m_CanvasGroup;
    Ref<Animator> m_Animator;
    float m_DefaultSpeed = 1.0f;
    float m_ShowSpeed = 1.0f;
    float m_HideSpeed = 1.0f;
    float m_RefreshSpeed = 1.0f;
    Ref<AudioClip> m_ShowSound;
    float m_ShowSoundVolume = 0.5f;
};

}  // namespace hg

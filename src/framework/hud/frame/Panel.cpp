/*
 * Switches a panel between shown and hidden, keeping its animator, its input blocking and its two
 * state flags together. Ordinary changes go through TryShow, which ignores repeats and tells
 * listeners, while the silent default mode sets the hidden state directly. The animator, the
 * element group and the sound are all optional.
 */
#include "framework/hud/frame/Panel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Type.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/sound/AudioUtils.h"

namespace hg {

void Panel::Describe(Type<Panel>& type) {
    type.Field("m_ShowOnAwake", &Panel::m_ShowOnAwake);
    type.Field("m_RequiresManualOpening", &Panel::m_RequiresManualOpening);
    type.Field("m_CanvasGroup", &Panel::m_CanvasGroup);
    type.Field("m_Animator", &Panel::m_Animator);
    type.Field("m_DefaultSpeed", &Panel::m_DefaultSpeed);
    type.Field("m_ShowSpeed", &Panel::m_ShowSpeed);
    type.Field("m_HideSpeed", &Panel::m_HideSpeed);
    type.Field("m_RefreshSpeed", &Panel::m_RefreshSpeed);
    type.Field("m_ShowSound", &Panel::m_ShowSound);
    type.Field("m_ShowSoundVolume", &Panel::m_ShowSoundVolume);
    type.State("IsVisible", &Panel::IsVisible);
    type.State("IsInteractable", &Panel::IsInteractable);
    type.Operation("TryShow", &Panel::TryShow);
}

void Panel::TryShow(bool show) {
    if (show == m_isVisible)
        return;
    if (m_Animator)
        m_Animator->SetTrigger(show ? "Show" : "Hide");
    SetIsInteractable(show);
    // The flags are set before the message goes out, so a listener that asks IsVisible gets the
    // new answer.
    m_isVisible = show;
    VisibilityChanged.Send(show);
    if (show && m_ShowSound && AudioUtils::Instance())
        AudioUtils::Instance()->Play2D(m_ShowSound, m_ShowSoundVolume);
}

bool Panel::TryRefresh() {
    if (!m_Animator)
        return false;
    m_Animator->SetTrigger("Refresh");
    return true;
}

bool Panel::TryEnableDefaultMode() {
    // Plays the state directly instead of setting the trigger that TryShow uses.
    if (m_Animator)
        m_Animator->Play("Hide", 1.0f);
    SetIsInteractable(false);
    m_isVisible = false;
    return true;
}

void Panel::SetIsInteractable(bool interactable) {
    if (m_CanvasGroup)
        m_CanvasGroup->SetBlocksInput(interactable);
    // The flag is kept even without an element group, so IsInteractable still answers correctly.
    m_isInteractable = interactable;
}

void Panel::OnCreate() {
    // The speeds are set first, so that they already apply to the show or hide that follows.
    if (m_Animator) {
        m_Animator->SetFloat("Default Speed", m_DefaultSpeed);
        m_Animator->SetFloat("Show Speed", m_ShowSpeed);
        m_Animator->SetFloat("Hide Speed", m_HideSpeed);
        m_Animator->SetFloat("Refresh Speed", m_RefreshSpeed);
    }
    // The panel starts out marked as hidden, so this call passes the check for repeats and
    // listeners are told.
    if (m_ShowOnAwake)
        TryShow(true);
    else
        TryEnableDefaultMode();
}

}  // namespace hg

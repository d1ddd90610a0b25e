/*
 * Gives interactive objects their default reactions: the view and use callbacks play a 2D sound,
 * and the start of use also fires m_InteractEvent. The Player argument is not used here; a derived
 * class that needs it overrides the virtuals.
 */
#include "framework/core/interaction/InteractiveObject.h"

#include "engine/data/Type.h"
#include "framework/core/game/PlayerOptions.h"

namespace hg {

void InteractiveObject::Describe(Type<InteractiveObject>& type) {
    type.Field("m_InteractionEnabled", &InteractiveObject::m_InteractionEnabled);
    type.Field("m_InteractionText", &InteractiveObject::m_InteractionText);
    type.Field("m_RaycastStartAudio", &InteractiveObject::m_RaycastStartAudio);
    type.Field("m_RaycastEndAudio", &InteractiveObject::m_RaycastEndAudio);
    type.Field("m_InteractionStartAudio", &InteractiveObject::m_InteractionStartAudio);
    type.Field("m_InteractionEndAudio", &InteractiveObject::m_InteractionEndAudio);
    type.Field("m_InteractEvent", &InteractiveObject::m_InteractEvent);
}

std::string InteractiveObject::TranslatedText() const {
    return PlayerOptions::Current().Translate(m_InteractionText);
}

void InteractiveObject::OnRaycastStart(Player&) {
    m_RaycastStartAudio.Play2D();
}

void InteractiveObject::OnRaycastEnd(Player&) {
    m_RaycastEndAudio.Play2D();
}

// An override that does not call this version loses both the sound and the event. The sound is
// requested first, so listeners of m_InteractEvent run after it.
void InteractiveObject::OnInteractionStart(Player&) {
    m_InteractionStartAudio.Play2D();
    m_InteractEvent.Invoke();
}

void InteractiveObject::OnInteractionEnd(Player&) {
    m_InteractionEndAudio.Play2D();
}

}  // namespace hg

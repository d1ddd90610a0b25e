/*
 * Finds the story controller once at start and passes a button's acceptance on to it, so Accept
 * relies on OnStart having found one.
 */
#include "world/story/HintOffer.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "world/story/GameEventController.h"

namespace hg {

void HintOffer::Describe(Type<HintOffer>& type) {
    type.Operation("Accept", &HintOffer::Accept);
}

void HintOffer::Accept() const {
    m_story->EnableHint();
}

void HintOffer::OnStart() {
    m_story = Find::First<GameEventController>();
    if (!m_story)
        Object().SetActive(false);
}

}  // namespace hg

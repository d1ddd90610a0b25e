/*
 * Plays side remarks by index, giving way to the story. It asks `GameEventController` whether a
 * scenario is playing, and that controller in turn waits for a remark to end before it speaks.
 */
#include "world/story/AdditionalSpeaker.h"

#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "world/story/GameEventController.h"

namespace hg {

void AdditionalSpeaker::Describe(Type<AdditionalSpeaker>& type) {
    type.Base<ScenarioSpeaker>();
    type.Field("scenarios", &AdditionalSpeaker::scenarios);
    type.Operation("Play", &AdditionalSpeaker::PlayFromHook);
}

bool AdditionalSpeaker::Play(int id) {
    const bool isStorySpeaking = eventController && eventController->IsScenarioPlaying();
    // Tested before the index, so an unknown `id` is refused quietly while someone is speaking and
    // throws only in silence.
    if (isStorySpeaking || PlayedScenario())
        return false;
    if (id < 0 || id >= std::ssize(scenarios))
        throw std::out_of_range(Format("Not have scenario with ID: {0}", id));
    // Picks the inherited overload, which takes a pointer to the scenario within `scenarios`.
    Play(&scenarios.at(id));
    return true;
}

void AdditionalSpeaker::OnStart() {
    ScenarioSpeaker::OnStart();
    eventController = Find::First<GameEventController>();
}

}  // namespace hg

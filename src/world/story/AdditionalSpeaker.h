#pragma once

#include "world/story/ScenarioSpeaker.h"

namespace hg {

class GameEventController;

/// Voices the remarks that fall between the story's scenarios.
class AdditionalSpeaker final : public ScenarioSpeaker {
public:
    static void Describe(Type<AdditionalSpeaker>& type);

    using ScenarioSpeaker::Play;

    /// Refuses, with false, while the story or another remark is being spoken. An unknown `id` throws.
    bool Play(int id);

private:
    void OnStart() override;
    void PlayFromHook(int id) { Play(id); }

    Ref<GameEventController> eventController;
    std::vector<Scenario> scenarios;
};

}  // namespace hg

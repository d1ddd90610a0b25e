/*
 * Runs a scenario phrase by phrase and invokes its subtitle events around them. Play waits its
 * turn behind a running scenario, whereas PlayScenario looks at neither flag before it starts.
 */
#include "world/story/ScenarioSpeaker.h"

#include "engine/data/Type.h"
#include "world/story/WholeMilliseconds.h"

namespace hg {

void ScenarioSpeaker::Describe(Type<ScenarioSpeaker>& type) {
    type.Base<PausableScenarioPlayer>();
    type.State("HasItemInQueue", &ScenarioSpeaker::HasItemInQueue);
}

Task<> ScenarioSpeaker::Play(Scenario* scenario) {
    if (m_hasItemInQueue || !IsEnabled())
        co_return;
    if (!scenario || scenario->Phrases.empty())
        throw std::invalid_argument("Entry scenario is empty");
    if (_isPlayingScenario)
        co_await WaitForEndScenario();
    co_await PlayScenario(*scenario, true);
}

Task<> ScenarioSpeaker::PlayScenario(Scenario& scenario, bool fromStart) {
    _isPlayingScenario = true;
    m_playedScenario = &scenario;
    OnScenarioStarted(&scenario);

    if (fromStart)
        scenario._currentPhrase = 0;
    while (const SubtitledAudio* phrase = scenario.GetCurrent()) {
        co_await AsyncPlayPhrase(*phrase);
        // Moves on after the phrase has ended, so until then a play with fromStart off would begin
        // with this same phrase.
        ++scenario._currentPhrase;
        co_await WaitWholeMilliseconds(scenario.DelayBetweenPhrases);
    }

    scenario._currentPhrase = 0;
    _isPlayingScenario = false;
    // Called with _isPlayingScenario already down, while PlayedScenario still returns the scenario
    // that ended.
    OnScenarioEnded(&scenario);
    m_hasItemInQueue = false;
    m_playedScenario = nullptr;
}

// Relies on PlayScenario having set m_playedScenario, which is dereferenced here unchecked.
Task<> ScenarioSpeaker::AsyncPlayPhrase(SubtitledAudio phrase) {
    const Scenario& scenario = *m_playedScenario;
    scenario.BeginSubtitle.Invoke(phrase.GetPhrase());
    co_await ScenarioPlayer::AsyncPlayPhrase(std::move(phrase));
    scenario.EndSubtitle.Invoke();
}

Task<> ScenarioSpeaker::WaitForEndScenario() {
    m_hasItemInQueue = true;
    while (_isPlayingScenario)
        co_await Wait::NextFrame();
}

}  // namespace hg

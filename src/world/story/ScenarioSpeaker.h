#pragma once

#include "world/story/ScenarioPlayer.h"

namespace hg {

/// Plays one scenario at a time, with subtitles, and keeps one more request waiting.
/// A scenario must stay where it is for as long as the speaker lives.
class ScenarioSpeaker : public PausableScenarioPlayer {
public:
    using Scenario = GameEventBasic::Scenario;

    static void Describe(Type<ScenarioSpeaker>& type);

    /// Dropped when another request is waiting or the speaker is disabled. A null or empty scenario fails the task.
    Task<> Play(Scenario* scenario);

    /// Plays at once, from the first phrase or else from the scenario's current one.
    Task<> PlayScenario(Scenario& scenario, bool fromStart);

    /// Null when idle.
    const Scenario* PlayedScenario() const { return m_playedScenario; }
    bool HasItemInQueue() const { return m_hasItemInQueue; }

protected:
    Task<> AsyncPlayPhrase(SubtitledAudio phrase) override;
    virtual Task<> WaitForEndScenario();
    virtual void OnScenarioEnded(const Scenario* /*scenario*/) {}
    virtual void OnScenarioStarted(const Scenario* /*scenario*/) {}

private:
    const Scenario* m_playedScenario = nullptr;
    bool m_hasItemInQueue = false;
};

}  // namespace hg

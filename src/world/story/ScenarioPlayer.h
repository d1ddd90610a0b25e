#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Task.h"
#include "world/story/GameEventBasic.h"

namespace hg {

class AudioSource;
class LevelsPartManager;
class Player;

/// Voices single phrases. A phrase lasts for scaled time, so a pause of the game holds back the next one.
class ScenarioPlayer : public Component {
public:
    static void Describe(Type<ScenarioPlayer>& type);

    bool IsScenarioPlaying() const { return _isPlayingScenario; }

    /// Scaled seconds since the last phrase started.
    float DelayFromLastPhrase() const;

    /// Whether the player is held by the game or by one of its screens.
    virtual bool IsScenarioPaused() const;

    /// Holds or releases the voice alone: the phrase's time runs on unless the game is paused too.
    virtual void SetPaused(bool isPaused);

protected:
    ScenarioPlayer() = default;

    void OnStart() override;

    /// A phrase without a clip lasts as long as its text takes to read.
    virtual Task<> AsyncPlayPhrase(SubtitledAudio phrase);

    bool _isPlayingScenario = false;

private:
    Ref<AudioSource> _speaker;  ///< Without one the phrases pass in silence.
    float _lastPhraseActivated = 0.0f;
    Ref<Player> _player;
};

/// Holds its voice while a part of the level is switched in or out.
class PausableScenarioPlayer : public ScenarioPlayer {
protected:
    void OnStart() override;
    virtual void OnLevelBeginLoad(int /*part*/) { SetPaused(true); }
    virtual void OnLevelEndLoad(int /*part*/) { SetPaused(false); }

private:
    Ref<LevelsPartManager> _levelsManager;
};

}  // namespace hg

/*
 * Starts a phrase's clip on the audio source and then waits out its length, or a reading time
 * worked out from the text when there is no clip. The pausable variant ties the voice to the level
 * manager's switch signals. An override of OnStart has to call the base one, or the player is not
 * found and IsScenarioPaused stays false.
 */
#include "world/story/ScenarioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "world/levels/LevelsPartManager.h"
#include "world/story/WholeMilliseconds.h"

namespace hg {
namespace {

constexpr float SecondsToNoticeText = 1.0f;
constexpr float CharactersReadPerSecond = 15.0f;

// Counts decoded characters, not bytes, so accented or non-Latin text gets no extra time. A text
// of 30 characters takes 1 + 30 / 15 = 3 seconds, an empty one 1 second.
float ReadingSeconds(std::string_view text) {
    return SecondsToNoticeText + static_cast<float>(DecodeUtf8(text).size()) / CharactersReadPerSecond;
}

}  // namespace

void ScenarioPlayer::Describe(Type<ScenarioPlayer>& type) {
    type.Field("_speaker", &ScenarioPlayer::_speaker);
    type.State("IsScenarioPlaying", &ScenarioPlayer::IsScenarioPlaying);
    type.Operation("SetPaused", &ScenarioPlayer::SetPaused);
}

float ScenarioPlayer::DelayFromLastPhrase() const {
    return Time::Now() - _lastPhraseActivated;
}

bool ScenarioPlayer::IsScenarioPaused() const {
    return _player && (_player->LockedByGame.Get() || _player->Paused.Get());
}

void ScenarioPlayer::SetPaused(bool isPaused) {
    if (!_speaker)
        return;
    if (isPaused)
        _speaker->Pause();
    else
        _speaker->Resume();
}

void ScenarioPlayer::OnStart() {
    _player = Find::First<Player>();
}

Task<> ScenarioPlayer::AsyncPlayPhrase(SubtitledAudio phrase) {
    const Ref<AudioClip> clip = phrase.GetSound();
    if (_speaker) {
        _lastPhraseActivated = Time::Now();
        _speaker->SetClip(clip);
        _speaker->Play();
    }
    // The wait is made even without a speaker, so a silent scenario keeps its timing.
    co_await WaitWholeMilliseconds(clip ? clip->Length() : ReadingSeconds(phrase.GetPhrase()));
}

void PausableScenarioPlayer::OnStart() {
    ScenarioPlayer::OnStart();
    _levelsManager = LevelsPartManager::Instance();
    if (!_levelsManager)
        return;
    _levelsManager->OnLevelBeginSwitch.AddListener({this, &PausableScenarioPlayer::OnLevelBeginLoad});
    _levelsManager->OnLevelEndSwitch.AddListener({this, &PausableScenarioPlayer::OnLevelEndLoad});
}

}  // namespace hg

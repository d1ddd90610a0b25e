/*
 * Plays a random clip of the wanted kind and pauses or resumes the monster's sources together.
 * Each kind may have a source of its own and otherwise shares the main one. OnCreate gathers the
 * sources into one list, which SetPaused goes through later.
 */
#include "world/monsters/body/MonsterSoundsController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/RandomElement.h"
#include "engine/data/Type.h"

#include <algorithm>

namespace hg {

void MonsterSoundsController::SoundProperties::Describe(Type<SoundProperties>& type) {
    type.Field("uniqueSource", &SoundProperties::uniqueSource);
    type.Field("sounds", &SoundProperties::sounds);
}

Ref<AudioClip> MonsterSoundsController::SoundProperties::GetRandom() const {
    return Random::Element(sounds, Random::ForSounds());
}

void MonsterSoundsController::Describe(Type<MonsterSoundsController>& type) {
    type.Field("source", &MonsterSoundsController::source);
    type.Field("stepSounds", &MonsterSoundsController::stepSounds);
    type.Field("roarSounds", &MonsterSoundsController::roarSounds);
    type.Field("attackSounds", &MonsterSoundsController::attackSounds);
    type.Field("getHitSounds", &MonsterSoundsController::getHitSounds);
    type.Field("playerDetectedSounds", &MonsterSoundsController::playerDetectedSounds);
    type.Operation("PlayPlayerDetectedSound", &MonsterSoundsController::PlayPlayerDetectedSound);
    type.Operation("PlayGetHitSound", &MonsterSoundsController::PlayGetHitSound);
    type.Operation("PlayAttackSound", &MonsterSoundsController::PlayAttackSound);
    type.Operation("PlayRoarSound", &MonsterSoundsController::PlayRoarSound);
    type.Operation("PlayStepSound", &MonsterSoundsController::PlayStepSound);
}

void MonsterSoundsController::SetPaused(bool paused) {
    for (const Ref<AudioSource>& each : CachedSouces) {
        // AddSources lets no empty reference into the list, so this is for a source that has gone
        // since.
        if (!each)
            continue;
        if (paused)
            each->Pause();
        else
            each->Resume();
    }
}

void MonsterSoundsController::AddSources(Sources& list, std::initializer_list<Ref<AudioSource>> sources) {
    for (const Ref<AudioSource>& each : sources) {
        // Several kinds may name the same source. Listing it once means that it is paused and
        // resumed once.
        if (each && std::ranges::find(list, each) == list.end())
            list.push_back(each);
    }
}

MonsterSoundsController::Sources MonsterSoundsController::CollectAllSources() const {
    Sources all;
    AddSources(all, {source, stepSounds.uniqueSource, roarSounds.uniqueSource, attackSounds.uniqueSource,
                     getHitSounds.uniqueSource, playerDetectedSounds.uniqueSource});
    return all;
}

void MonsterSoundsController::Play(const SoundProperties& kind) const {
    const Ref<AudioSource> speaker = kind.NeedMainAudioSource() ? source : kind.uniqueSource;
    // The test for clips must come before GetRandom, which throws on an empty list. A silent kind
    // also leaves the current sound playing, since the source has not been touched yet.
    if (!speaker || kind.sounds.empty())
        return;
    speaker->SetClip(kind.GetRandom());
    speaker->Play();
}

void MonsterSoundsController::OnCreate() {
    // Runs here and not in a constructor, so that a derived class's override is the one called. A
    // source assigned after this point is not in the list and is not paused.
    CachedSouces = CollectAllSources();
}

}  // namespace hg

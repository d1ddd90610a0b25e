/*
 * Plays sounds through one player per effect name, found in a static map. The map holds weak
 * pointers, and each object's own shared pointer keeps the player alive.
 */
#include "framework/equipment/tools/EffectAudio.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace hg {

void EffectAudio::Describe(Type<EffectAudio>& type) {
    type.Field("m_EffectName", &EffectAudio::m_EffectName);
    type.Field("m_SoundPlayer", &EffectAudio::m_SoundPlayer);
    type.Operation("PlayAudio3D", &EffectAudio::PlayAudio3D);
    type.Operation("PlayAudio2D", &EffectAudio::PlayAudio2D);
}

void EffectAudio::PlayAudio3D(float volume) {
    SharedPlayer().PlayAtPosition(ItemSelection::Method::RandomExcludeLast, GetTransform().Position(), volume);
}

void EffectAudio::PlayAudio2D(float volume) {
    SharedPlayer().Play2D(ItemSelection::Method::RandomExcludeLast, volume);
}

void EffectAudio::OnCreate() {
    // A new name gets an empty pointer, which counts as expired, so the first object copies its
    // own sounds into a new player and later ones join it.
    std::weak_ptr<SoundPlayer>& registered = SOUND_PLAYERS[m_EffectName];
    m_sharedPlayer = registered.expired() ? std::make_shared<SoundPlayer>(m_SoundPlayer) : registered.lock();
    registered = m_sharedPlayer;
}

SoundPlayer& EffectAudio::SharedPlayer() const {
    const auto entry = SOUND_PLAYERS.find(m_EffectName);
    if (entry == SOUND_PLAYERS.end() || entry->second.expired())
        throw std::runtime_error("No active object has the sound effect '" + m_EffectName + "'");
    // The reference outlives this temporary lock only because the objects of that name hold the
    // player.
    return *entry->second.lock();
}

}  // namespace hg

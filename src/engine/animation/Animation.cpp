/*
 * Keeps the list of players that are awake and calls Animate on each with scaled or unscaled time.
 * A player joins through Wake, where m_isAwake prevents a second entry, and leaves when it stops
 * running or Animate returns false.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"

namespace hg {

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Priority(EnginePriority);
    type.Field("Unscaled", &AnimationPlayer::m_isUnscaled);
}

void AnimationPlayer::Wake() {
    if (m_isAwake || !IsRunning())
        return;
    m_isAwake = true;
    Animation::Instance().m_players.emplace_back(this);
}

void Animation::Update() {
    // By index, because an event may wake another player, which then has its turn in this frame too.
    for (std::size_t index = 0; index < m_players.size(); ++index) {  // NOLINT(modernize-loop-convert)
        AnimationPlayer* player = m_players[index].Get();
        if (!player)
            continue;
        const float seconds = player->m_isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        player->m_isAwake = player->IsRunning() && player->Animate(seconds);
        // Emptied here and erased after the loop, so that the indices of the others hold still. A
        // later Wake adds a new entry.
        if (!player->m_isAwake)
            m_players[index] = nullptr;
    }
    std::erase(m_players, nullptr);
}

void RegisterAnimationComponents() {
    ComponentTypes::Register<Animator, ClipPlayer>();
}

}  // namespace hg

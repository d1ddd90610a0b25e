/*
 * Picks a random scenario of a remark and hands it to the speaker, which OnStart looks up,
 * inactive ones included, before SetupListeners runs. A missing action system ends the start with
 * an exception.
 */
#include "world/story/SpecificEvent.h"

#include "engine/scene/Find.h"
#include "world/player/PlayerActionSystem.h"
#include "world/story/AdditionalSpeaker.h"

namespace hg {

bool SpecificEvent::PlayScenario(int id) const {
    return m_speaker->Play(id);
}

bool SpecificEvent::RunScenario(EventDescription& remark) const {
    if ((remark.IsOnce && remark.WasUsed) || !remark.ScenariosID.CanMakeOperation())
        return false;
    if (!PlayScenario(remark.ScenariosID.GetRandom()))
        return false;
    remark.WasUsed = true;
    return true;
}

void SpecificEvent::RunScenario(ResetableEventDescription& remark) const {
    // The cast picks the overload that returns bool, so Reset runs only after a remark that was
    // really made.
    if (!remark.WaitReset && RunScenario(static_cast<EventDescription&>(remark)))
        remark.Reset();
}

void SpecificEvent::OnStart() {
    m_speaker = Find::First<AdditionalSpeaker>(Inactive::Include);
    m_actionSystem = PlayerActionSystem::Instance();
    if (!m_actionSystem)
        throw std::runtime_error("Dont have instance for player actions");
    SetupListeners();
}

}  // namespace hg

/*
 * Switches an activity on and off, noting the time and telling the listeners. TryStart and TryStop
 * ask the stored tryer and then go through ForceStart and ForceStop, so approved and forced
 * changes have the same effects.
 */
#include "framework/core/events/Activity.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/time/Time.h"

namespace hg {

void Activity::Describe(Type<Activity>& type) {
    type.State("Active", &Activity::Active);
    type.State("StartTime", &Activity::StartTime);
    type.State("EndTime", &Activity::EndTime);
}

bool Activity::TryStart() {
    if (m_Active)
        return false;
    if (!m_StartTryers) {
        Log::Warning("[Activity] - You tried to start an activity which has no tryer "
                     "(if no one checks if the activity can start, it won't start).");
        return false;
    }
    if (!m_StartTryers())
        return false;
    ForceStart();
    return true;
}

bool Activity::TryStop() {
    if (!m_Active || !m_StopTryers || !m_StopTryers())
        return false;
    ForceStop();
    return true;
}

void Activity::ForceStart() {
    if (m_Active)
        return;
    // State and time are set before the event is raised, so a listener reads the new values, and
    // one that calls ForceStart again returns at the check above.
    m_Active = true;
    m_StartTime = Time::Now();
    m_OnStart.Raise();
}

void Activity::ForceStop() {
    if (!m_Active)
        return;
    m_Active = false;
    m_EndTime = Time::Now();
    m_OnStop.Raise();
}

}  // namespace hg

#pragma once

#include "engine/base/Event.h"
#include "engine/data/Context.h"

namespace hg {

/// Answers yes or no to a request.
using TryerDelegate = Callback<bool()>;

/// An action that lasts, such as running or reloading. One component approves it and any number listen.
class Activity {
public:
    using Listener = Event<>::Listener;

    static void Describe(Type<Activity>& type);

    bool Active() const { return m_Active; }

    /// Game time of the last start and of the last stop.
    float StartTime() const { return m_StartTime; }
    float EndTime() const { return m_EndTime; }

    /// Despite their names these replace: only the last tryer given is asked.
    void AddStartTryer(TryerDelegate tryer) { m_StartTryers = std::move(tryer); }
    void AddStopTryer(TryerDelegate tryer) { m_StopTryers = std::move(tryer); }

    void AddStartListener(Listener listener) { m_OnStart.AddListener(std::move(listener)); }
    void AddStopListener(Listener listener) { m_OnStop.AddListener(std::move(listener)); }
    void RemoveStartListener(const Listener& listener) { m_OnStart.RemoveListener(listener); }
    void RemoveStopListener(const Listener& listener) { m_OnStop.RemoveListener(listener); }

    /// Without a start tryer it warns and refuses.
    bool TryStart();

    /// Without a stop tryer it refuses.
    bool TryStop();

    /// These ask nobody, and do nothing when the activity is already in that state.
    void ForceStart();
    void ForceStop();

private:
    TryerDelegate m_StartTryers;
    TryerDelegate m_StopTryers;
    Event<> m_OnStart;
    Event<> m_OnStop;
    bool m_Active = false;
    float m_StartTime = 0.0f;
    float m_EndTime = 0.0f;
};

}  // namespace hg

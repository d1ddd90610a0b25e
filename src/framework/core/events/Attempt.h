#pragma once

#include "engine/base/Event.h"
#include "engine/time/Time.h"

namespace hg {

/// A one-off request that one component approves and performs, and any number hear of when it succeeds.
/// Without a tryer, `Attempt<>` always succeeds and an attempt with arguments always fails.
template <class... Args>
class Attempt {
public:
    using GenericTryerDelegate = Callback<bool(const Args&...)>;
    using Listener = typename Event<Args...>::Listener;

    /// Replaces the tryer.
    void SetTryer(GenericTryerDelegate tryer) { m_Tryer = std::move(tryer); }

    void AddListener(Listener listener) { m_Listeners.AddListener(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_Listeners.RemoveListener(listener); }

    /// The arguments are taken by value, because the tryer may change or destroy what they came from.
    bool Try(Args... args) {  // NOLINT(performance-unnecessary-value-param)
        if (m_Tryer ? !m_Tryer(args...) : HasArguments)
            return false;
        if (!m_Listeners.HasListeners())
            return true;
        m_Listeners.Raise(args...);
        if constexpr (!HasArguments)
            m_LastExecutionTime = Time::Now();
        return true;
    }

    /// Game time of the last success that anybody listened to.
    float LastExecutionTime() const
        requires(sizeof...(Args) == 0)
    {
        return m_LastExecutionTime;
    }

private:
    static constexpr bool HasArguments = sizeof...(Args) > 0;

    GenericTryerDelegate m_Tryer;
    Event<Args...> m_Listeners;
    float m_LastExecutionTime = 0.0f;
};

}  // namespace hg

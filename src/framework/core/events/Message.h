#pragma once

#include "engine/base/Event.h"
#include "engine/time/Time.h"

namespace hg {

/// A broadcast. An exception from a listener ends it and reaches the sender.
template <class... Args>
class Message {
public:
    using Listener = typename Event<Args...>::Listener;

    void AddListener(Listener listener) { m_Callbacks.AddListener(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_Callbacks.RemoveListener(listener); }

    /// The arguments are taken by value, so that every listener hears the same whatever the earlier ones do.
    void Send(Args... args) {  // NOLINT(performance-unnecessary-value-param)
        if (!m_Callbacks.HasListeners())
            return;
        if constexpr (sizeof...(Args) == 0)
            m_CallTime = Time::Now();
        m_Callbacks.Raise(args...);
    }

    /// Game time of the last message that anybody listened to.
    float LastCallTime() const
        requires(sizeof...(Args) == 0)
    {
        return m_CallTime;
    }

private:
    Event<Args...> m_Callbacks;
    float m_CallTime = 0.0f;
};

}  // namespace hg

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Fault.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace hg {

/// An ordered list of listeners. One whose owner is gone is skipped.
/// A listener may change or destroy the event: the round under way still calls the list as it found it.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(const Args&...)>;

    /// Appends; a listener added twice is called twice.
    void AddListener(Listener listener) { ListToChange().push_back(std::move(listener)); }

    /// Takes out the matching listener that was added last, if there is one.
    void RemoveListener(const Listener& listener) {
        List& list = ListToChange();
        const auto last =
            std::find_if(list.rbegin(), list.rend(), [&](const Listener& each) { return each.Matches(listener); });
        if (last != list.rend())
            list.erase(std::next(last).base());
    }

    void RemoveAllListeners() { m_list.reset(); }

    bool HasListeners() const { return m_list && std::any_of(m_list->begin(), m_list->end(), IsLive); }

    /// Calls the listeners in order. An exception ends the round and reaches the caller.
    void Raise(const Args&... args) const {
        ForEachListener([&](const Listener& listener) { listener(args...); });
    }

    /// Calls the listeners in order. An exception is logged and ends only that listener's call.
    void RaiseGuarded(const Args&... args) const {
        ForEachListener([&](const Listener& listener) {
            try {
                listener(args...);
            } catch (...) {
                LogCurrentException(listener.Owner());
            }
        });
    }

private:
    using List = std::vector<Listener>;

    static bool IsLive(const Listener& listener) { return static_cast<bool>(listener); }

    template <class Visit>
    void ForEachListener(Visit visit) const {
        const std::shared_ptr<const List> round = m_list;
        if (!round)
            return;
        for (const Listener& listener : *round) {
            if (listener)
                visit(listener);
        }
    }

    /// Copies the list when a round is using it, and drops the listeners of dead owners.
    List& ListToChange() {
        if (!m_list)
            m_list = std::make_shared<List>();
        else if (m_list.use_count() > 1)
            m_list = std::make_shared<List>(*m_list);
        std::erase_if(*m_list, std::not_fn(IsLive));
        return *m_list;
    }

    std::shared_ptr<List> m_list;
};

}  // namespace hg

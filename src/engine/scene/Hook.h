#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/data/Context.h"
#include "engine/data/TypeInfo.h"

namespace hg {

/// The listeners of a hook that were set in data. Each names a member, as in "Barn/Door:Hinge.Open",
/// and is given a fixed argument or else the event's own.
class HookCalls {
public:
    /// `offered` is the type of the event's argument, or void.
    void Read(const Data& data, const ReadContext& context, const std::type_info& offered);
    Data Write() const;
    void CopyFrom(const HookCalls& original, const CopyContext& context);

    /// A call whose target is gone is skipped; one that throws is logged.
    void Invoke(const void* offered) const;

private:
    struct Call {
        Ref<Tracked> Target;
        BoundMember Member;
        std::shared_ptr<const BoxedValue> FixedArgument;
    };

    static Call ReadCall(const Data& data, const ReadContext& context, const std::type_info& offered);

    std::shared_ptr<const std::vector<Call>> m_calls;
};

/// An event whose listeners are set in data, in code, or both. Those from data are called first, and only they
/// are taken over by a copy. An exception from a listener is logged and ends only that listener's call.
template <class... Args>
class Hook {
public:
    using Listener = typename Event<Args...>::Listener;

    void AddListener(Listener listener) { m_listeners.AddListener(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_listeners.RemoveListener(listener); }
    void RemoveAllListeners() { m_listeners.RemoveAllListeners(); }

    void Invoke(const Args&... args) const {
        const Event<Args...> listeners = m_listeners;
        const void* const addresses[] = {&args..., nullptr};
        m_calls.Invoke(addresses[0]);
        listeners.RaiseGuarded(args...);
    }

private:
    friend struct Codec<Hook>;

    HookCalls m_calls;
    Event<Args...> m_listeners;
};

template <class... Args>
struct Codec<Hook<Args...>> {
    static void Read(Hook<Args...>& hook, const Data& data, const ReadContext& context) {
        const std::type_info* const types[] = {&typeid(Args)..., &typeid(void)};
        hook.m_calls.Read(data, context, *types[0]);
    }

    static Data Write(const Hook<Args...>& hook, Detail) { return hook.m_calls.Write(); }

    static void Copy(Hook<Args...>& to, const Hook<Args...>& from, const CopyContext& context) {
        to.m_calls.CopyFrom(from.m_calls, context);
    }
};

}  // namespace hg

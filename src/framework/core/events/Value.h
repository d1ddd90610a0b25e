#pragma once

#include "engine/base/Event.h"
#include "engine/data/Context.h"
#include "engine/data/Data.h"

#include <cmath>

namespace hg {

/// A value whose changes can be listened to. Every set moves the current value into the previous one.
template <class T>
class Value {
public:
    /// Takes the previous and the new value, and returns what to store.
    using Filter = Callback<T(const T&, const T&)>;
    using Listener = typename Event<T>::Listener;

    Value() = default;
    explicit Value(const T& initial) : m_CurrentValue(initial), m_PreviousValue(initial) {}
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    const T& Get() const { return m_CurrentValue; }
    const T& GetPreviousValue() const { return m_PreviousValue; }
    const T& Val() const { return Get(); }
    const T& PrevVal() const { return GetPreviousValue(); }
    bool Is(const T& value) const { return AreEqual(m_CurrentValue, value); }

    void AddChangeListener(Listener listener) { m_Set.AddListener(std::move(listener)); }
    void RemoveChangeListener(const Listener& listener) { m_Set.RemoveListener(listener); }
    void SetFilter(Filter filter) { m_Filter = std::move(filter); }

    /// Tells the listeners only when the stored value differs from the one before.
    void Set(T value) {
        SetAndDontUpdate(std::move(value));
        if (!Is(m_PreviousValue))
            Notify();
    }

    void SetAndForceUpdate(T value) {
        SetAndDontUpdate(std::move(value));
        Notify();
    }

    void SetAndDontUpdate(T value) {
        m_PreviousValue = std::move(m_CurrentValue);
        m_CurrentValue = m_Filter ? m_Filter(m_PreviousValue, value) : std::move(value);
    }

private:
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    /// With a copy, since a listener may set the value again.
    void Notify() const { m_Set.Raise(T(m_CurrentValue)); }

    Event<T> m_Set;
    Filter m_Filter;
    T m_CurrentValue{};
    T m_PreviousValue{};
};

/// Shows as the plain value, and tells its listeners when it is set from outside.
template <class T>
struct Codec<Value<T>> {
    static void Read(Value<T>& value, const Data& data, const ReadContext& context) {
        T plain = value.Get();
        Codec<T>::Read(plain, data, context);
        value.Set(plain);
    }

    static Data Write(const Value<T>& value, Detail detail) { return Codec<T>::Write(value.Get(), detail); }
    static void Copy(Value<T>& to, const Value<T>& from, const CopyContext&) { to.Set(from.Get()); }
};

}  // namespace hg

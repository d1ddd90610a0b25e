#pragma once

#include "engine/base/Tracked.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>

namespace hg {

template <class Signature>
class Callback;

/// A function together with its owner: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// It reads as empty once the owner is gone. Calling an empty one throws, so test it first.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    /// A member function, which may leave out all of the arguments.
    template <std::derived_from<Tracked> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : m_owner(owner->GetHandle()) {
        static_assert(sizeof method <= sizeof m_method);
        std::memcpy(static_cast<void*>(m_method.data()), static_cast<const void*>(&method), sizeof method);
        m_function = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<Method, Owner*, Args...>)
                return static_cast<Result>((owner->*method)(args...));
            else
                return static_cast<Result>((owner->*method)());
        };
    }

    template <std::invocable<Args...> Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(const Tracked* owner, Function function) : m_function(std::move(function)), m_owner(owner->GetHandle()) {}

    /// Without an owner: whatever the function captures must outlive every call.
    template <class Function>
        requires(!std::same_as<Function, Callback> && std::invocable<Function, Args...>)
    Callback(Function function) : m_function(std::move(function)) {}

    explicit operator bool() const { return m_function && !m_owner.HasExpired(); }

    Result operator()(Args... args) const {
        if (m_owner.HasExpired())
            throw std::bad_function_call();
        return m_function(args...);
    }

    Tracked* Owner() const { return m_owner.Target(); }

    /// Whether both are the same member function of the same owner. A lambda matches nothing.
    bool Matches(const Callback& other) const {
        return m_method != MethodBytes{} && m_method == other.m_method && m_owner == other.m_owner;
    }

private:
    using MethodBytes = std::array<void*, 2>;

    std::function<Result(Args...)> m_function;
    Handle m_owner;
    MethodBytes m_method{};
};

}  // namespace hg

#pragma once

#include "engine/time/Coroutine.h"
#include "engine/time/Wait.h"

#include <concepts>
#include <optional>

namespace hg {

template <class T>
class Task;

namespace detail {

template <class T>
struct OutcomeWith : Outcome {
    std::optional<T> Result;
};

template <>
struct OutcomeWith<void> : Outcome {};

template <class T>
class TaskPromiseBase : public Coroutine {
public:
    TaskPromiseBase() { Launch(Handle()); }

    /// The compiler passes the coroutine's arguments, a member function's object first.
    template <class First, class... Rest>
    explicit TaskPromiseBase(const First& first, const Rest&...) {
        if constexpr (std::derived_from<First, Tracked>)
            Launch(first.GetHandle());
        else
            Launch(Handle());
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }

    Task<T> get_return_object() {
        using Promise = typename Task<T>::promise_type;
        auto outcome = Outcome::Make<OutcomeWith<T>>();
        Attach(std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this)), outcome);
        return Task<T>(std::move(outcome));
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T result) { static_cast<OutcomeWith<T>&>(this->GetOutcome()).Result = std::move(result); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() const {}
};

}  // namespace detail

/// Work that spans frames. It runs at once up to its first wait, and goes on whether or not the `Task` is kept.
///
/// It cannot be cancelled, but it never resumes once its owner is gone. The owner is the object of a member
/// function, or a free function's first argument, and must be `Tracked` to count. Take other arguments by value.
/// An exception reaches whoever awaits the task, or else the log.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    /// A task that is already done.
    Task()
        requires std::is_void_v<T>
    = default;

    explicit Task(std::shared_ptr<detail::OutcomeWith<T>> outcome) : m_outcome(std::move(outcome)) {}

    bool IsDone() const { return !m_outcome || m_outcome->IsSettled(); }

    /// What the task returned; throws what it threw. Asking before it is done is an error.
    T Result() const {
        if (!IsDone())
            throw std::logic_error("asked for the result of a task that is still running");
        if (m_outcome)
            m_outcome->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return m_outcome->Result.value();
    }

    /// The awaiter holds a copy, so the awaited variable may be given another task in the meantime.
    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter {
        Task Awaited;

        bool await_ready() const { return Awaited.IsDone(); }
        T await_resume() const { return Awaited.Result(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            Awaited.m_outcome->AddWaiter(waiter.promise());
        }
    };

    std::shared_ptr<detail::OutcomeWith<T>> m_outcome;
};

/// Done when every task is. Then the first failure is thrown, and later ones are logged.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace hg

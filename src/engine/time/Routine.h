#pragma once

#include "engine/time/Coroutine.h"
#include "engine/time/Wait.h"

#include <utility>

namespace hg {

/// Names a started routine. Every call is harmless on one that has ended, or on a default handle.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Coroutine& routine) : m_routine(routine) {}

    bool IsRunning() const { return m_routine && m_routine->MayGoOn(); }

    /// A routine that stops itself still runs on to its next wait.
    void Stop() const {
        if (m_routine)
            m_routine->Stop();
    }

private:
    Ref<Coroutine> m_routine;
};

/// A timed sequence of a component. It does nothing until it is given to `Component::StartRoutine`,
/// or awaited by another coroutine, which it then stops with. Take arguments by value.
class [[nodiscard]] Routine {
public:
    class promise_type final : public Coroutine {
    public:
        Routine get_return_object();
        std::suspend_always initial_suspend() const noexcept { return {}; }
        void return_void() const {}

    private:
        friend class Routine;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine();

    /// Runs up to the first wait. The routine stops when `owner` dies.
    RoutineHandle Start(Handle owner) &&;

    bool await_ready() const { return false; }
    void await_resume() const { m_outcome->ThrowIfFailed(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> caller) {
        return StartWithin(caller.promise());
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    /// Returns whether the caller has to wait.
    bool StartWithin(Coroutine& caller);

    std::coroutine_handle<promise_type> m_frame;  ///< Owned until the routine starts.
    std::shared_ptr<Outcome> m_outcome;           ///< Set while a caller awaits it.
};

}  // namespace hg

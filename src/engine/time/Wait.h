#pragma once

#include <coroutine>

namespace hg {

class Coroutine;

/// What a routine or task can `co_await`. Apart from the last two, a wait ends no sooner than the next frame,
/// after that frame's `OnFrame` calls.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return {Kind::UnscaledTime, 0.0}; }

    /// Scaled time, which stands still during a pause.
    static Wait Seconds(float seconds) { return {Kind::ScaledTime, seconds}; }
    static Wait Milliseconds(int milliseconds) { return {Kind::ScaledTime, milliseconds / 1000.0}; }

    static Wait UnscaledSeconds(float seconds) { return {Kind::UnscaledTime, seconds}; }
    static Wait UnscaledMilliseconds(int milliseconds) { return {Kind::UnscaledTime, milliseconds / 1000.0}; }

    /// Until this frame has been drawn.
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0.0}; }

    /// Until the next physics step has run.
    static Wait PhysicsStep() { return {Kind::PhysicsStep, 0.0}; }

    bool await_ready() const { return false; }
    void await_resume() const {}
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Begin(frame.promise());
    }

private:
    friend class Scheduler;

    enum class Kind { ScaledTime, UnscaledTime, EndOfFrame, PhysicsStep };

    Wait(Kind kind, double seconds) : m_kind(kind), m_seconds(seconds) {}
    void Begin(Coroutine& waiter) const;

    Kind m_kind;
    double m_seconds;
};

}  // namespace hg

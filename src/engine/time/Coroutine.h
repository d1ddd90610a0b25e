#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <vector>

namespace hg {

class Coroutine;

/// The pool that frames and outcomes come from, so that starting a coroutine does not touch the heap.
std::pmr::memory_resource& CoroutineMemory();

/// Thrown at whoever awaits a task whose owner was destroyed. Uncaught, it ends the awaiter without a log line.
class TaskAbandoned : public std::runtime_error {
public:
    TaskAbandoned() : std::runtime_error("the owner of an awaited task was destroyed") {}
};

/// How a coroutine ended. It outlives the coroutine for as long as someone may still ask.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;

    /// Logs a failure that nobody asked about.
    ~Outcome();

    template <class Kind = Outcome>
    static std::shared_ptr<Kind> Make() {
        return std::allocate_shared<Kind>(std::pmr::polymorphic_allocator<Kind>(&CoroutineMemory()));
    }

    bool IsSettled() const { return m_settled; }
    void AddWaiter(Coroutine& waiter);

    /// Throws the coroutine's exception, or `TaskAbandoned`.
    void ThrowIfFailed();

private:
    friend class Coroutine;

    void Settle();

    std::pmr::vector<Ref<Coroutine>> m_waiters{&CoroutineMemory()};
    std::exception_ptr m_failure;
    std::string m_failurePlace;
    bool m_failureSeen = false;
    bool m_abandoned = false;
    bool m_settled = false;
};

/// What the promises of routines and tasks share: an owner, an outcome and a pooled frame.
/// A coroutine that may not go on is never torn down on the spot, because it may be the one that is running:
/// it is only not resumed, and the scheduler frees it at the end of the frame.
class Coroutine : public Tracked {
public:
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
            frame.promise().Finish();
        }
    };

    ~Coroutine() override;

    static void* operator new(std::size_t size) { return CoroutineMemory().allocate(size); }
    static void operator delete(void* frame, std::size_t size) { CoroutineMemory().deallocate(frame, size); }

    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception();

    bool MayGoOn() const { return m_root.IsAlive() && !m_owner.HasExpired(); }
    void ResumeIfAllowed();
    void Stop() { Retire(); }

    /// Frees the frame of a coroutine that has not finished, and tells those who await it.
    void Abandon();

protected:
    void Attach(std::coroutine_handle<> frame, std::shared_ptr<Outcome> outcome);

    /// Hands the coroutine to the scheduler. It may go on while `owner` lives; a default handle is no owner.
    void Launch(Handle owner);

    /// The same for one that runs as a part of `caller`, and stops with it.
    void LaunchWithin(const Coroutine& caller);

    Outcome& GetOutcome() const { return *m_outcome; }
    const std::shared_ptr<Outcome>& SharedOutcome() const { return m_outcome; }

private:
    friend class Scheduler;

    void Finish();

    static constexpr std::size_t NotLaunched = ~std::size_t{0};

    std::coroutine_handle<> m_frame;
    std::shared_ptr<Outcome> m_outcome;
    Handle m_owner;
    Handle m_root = GetHandle();
    std::size_t m_schedulerIndex = NotLaunched;
};

}  // namespace hg

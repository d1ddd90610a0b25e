/*
 * Ties a coroutine's frame to pooled memory, a shared outcome and a place in the scheduler. A
 * coroutine that finishes or is abandoned ends in `Finish`, which destroys the frame and only then
 * wakes the waiters through the outcome. Each resume made here first checks that the coroutine may
 * still go on.
 */
#include "engine/time/Coroutine.h"

#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

namespace hg {

std::pmr::memory_resource& CoroutineMemory() {
#if __has_feature(address_sanitizer)
    // A pool would hide the use of a freed frame from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    // Larger blocks bypass the pool. It takes no locks, so coroutines must start and end on one
    // thread.
    constexpr std::size_t LargestPooledFrame = 16384;
    // Never freed: a static may hold a task until after any other static is gone.
    static auto& pool = *new std::pmr::unsynchronized_pool_resource({0, LargestPooledFrame});
    return pool;
#endif
}

Outcome::~Outcome() {
    if (m_failure && !m_failureSeen)
        Log::Error("{}: {}", m_failurePlace, MessageOf(m_failure));
}

void Outcome::AddWaiter(Coroutine& waiter) {
    m_waiters.emplace_back(waiter);
}

void Outcome::ThrowIfFailed() {
    if (m_abandoned)
        throw TaskAbandoned();
    if (m_failure) {
        m_failureSeen = true;
        std::rethrow_exception(m_failure);
    }
}

void Outcome::Settle() {
    // Set before the waiters run, because `Task::Result` throws while the outcome is unsettled.
    m_settled = true;
    for (const Ref<Coroutine>& waiter : m_waiters) {
        if (waiter)
            waiter->ResumeIfAllowed();
    }
}

Coroutine::~Coroutine() {
    if (m_schedulerIndex != NotLaunched)
        Scheduler::Instance().Forget(*this);
}

void Coroutine::unhandled_exception() {
    try {
        // Rethrown to sort it by type: abandonment is passed on to the waiters and is not logged
        // as a failure.
        throw;
    } catch (const TaskAbandoned&) {
        m_outcome->m_abandoned = true;
    } catch (...) {
        const Tracked* owner = m_owner.Target();
        m_outcome->m_failure = std::current_exception();
        m_outcome->m_failurePlace = owner ? owner->Location() : "a task without an owner";
    }
}

void Coroutine::ResumeIfAllowed() {
    if (MayGoOn())
        m_frame.resume();
}

void Coroutine::Abandon() {
    m_outcome->m_abandoned = true;
    Finish();
}

void Coroutine::Attach(std::coroutine_handle<> frame, std::shared_ptr<Outcome> outcome) {
    m_frame = frame;
    m_outcome = std::move(outcome);
}

void Coroutine::Launch(Handle owner) {
    m_owner = owner;
    Scheduler::Instance().Remember(*this);
}

void Coroutine::LaunchWithin(const Coroutine& caller) {
    // A chain shares its outermost root, so stopping that one halts the routines nested in it.
    m_root = caller.m_root;
    Launch(caller.m_owner);
}

void Coroutine::Finish() {
    // Destroying the frame destroys this promise.
    const std::shared_ptr<Outcome> outcome = std::move(m_outcome);
    std::coroutine_handle<>(m_frame).destroy();
    outcome->Settle();
}

}  // namespace hg

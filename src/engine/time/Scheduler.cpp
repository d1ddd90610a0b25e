/*
 * Keeps a list of launched coroutines and three lists of waits: for time, physics steps and the
 * end of a frame. `Wait::Begin` files an entry, and `Resume` later takes it out and continues its
 * coroutine. Stopping only marks a coroutine; `FreeStopped` destroys the marked ones.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/Time.h"

#include <utility>

namespace hg {
namespace {

/// Keeps rounding from making a wait of exactly six frames last seven.
constexpr double Tolerance = 1e-6;

double Clock(bool isScaled) {
    return isScaled ? Time::PreciseNow() : Time::PreciseUnscaledNow();
}

}  // namespace

void Wait::Begin(Coroutine& waiter) const {
    Scheduler::Instance().Enqueue(waiter, *this);
}

bool Scheduler::Waiter::IsDue() const {
    // Physics and end-of-frame entries keep zeros here, so they are due at the next `Resume` of
    // their list.
    return Time::FrameNumber() >= DueFrame && Clock(IsScaled) >= DueTime;
}

Scheduler::~Scheduler() {
    FreeAll();
}

void Scheduler::ResumeDue() {
    Resume(m_timedWaits);
}

void Scheduler::FreeStopped() {
    // Freeing one wakes those who await it, and they may stop others.
    do {
        m_stopped.clear();
        for (Coroutine* coroutine : m_coroutines) {
            if (!coroutine->MayGoOn())
                m_stopped.push_back(coroutine);
        }
        // Gathered beforehand, because abandoning one reaches `Forget`, which reorders
        // `m_coroutines`.
        for (Coroutine* coroutine : m_stopped)
            coroutine->Abandon();
    } while (!m_stopped.empty());
}

void Scheduler::FreeAll() {
    for (Coroutine* coroutine : m_coroutines)
        coroutine->Stop();
    FreeStopped();
}

void Scheduler::Remember(Coroutine& coroutine) {
    coroutine.m_schedulerIndex = m_coroutines.size();
    m_coroutines.push_back(&coroutine);
}

void Scheduler::Forget(const Coroutine& coroutine) {
    // The last entry fills the gap: of four, removing index 1 moves index 3 there.
    Coroutine* last = m_coroutines.back();
    last->m_schedulerIndex = coroutine.m_schedulerIndex;
    m_coroutines[coroutine.m_schedulerIndex] = last;
    m_coroutines.pop_back();
}

void Scheduler::Enqueue(Coroutine& coroutine, const Wait& wait) {
    if (wait.m_kind == Wait::Kind::EndOfFrame) {
        m_endOfFrameWaits.push_back({.Who = coroutine});
        return;
    }
    if (wait.m_kind == Wait::Kind::PhysicsStep) {
        m_physicsStepWaits.push_back({.Who = coroutine});
        return;
    }
    const bool isScaled = wait.m_kind == Wait::Kind::ScaledTime;
    const double seconds = wait.m_seconds > 0.0 ? wait.m_seconds : 0.0;
    // A wait of zero seconds begun in frame 10 is due in frame 11 at the earliest.
    m_timedWaits.push_back({coroutine, isScaled, Clock(isScaled) + seconds - Tolerance, Time::FrameNumber() + 1});
}

void Scheduler::Resume(std::vector<Waiter>& waiters) {
    // By index and only this far: a resumed coroutine may append its next wait.
    const std::size_t count = waiters.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Emptied before resuming, since the coroutine may append to this vector and move its
        // storage.
        if (waiters[i].Who && waiters[i].IsDue())
            std::exchange(waiters[i].Who, nullptr)->ResumeIfAllowed();
    }
    std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.Who; });
}

}  // namespace hg

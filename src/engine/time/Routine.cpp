/*
 * Starts a suspended routine, alone or within an awaiting coroutine; from then on the `Routine`
 * object no longer owns the frame.
 */
#include "engine/time/Routine.h"

namespace hg {

Routine Routine::promise_type::get_return_object() {
    const auto frame = std::coroutine_handle<promise_type>::from_promise(*this);
    Attach(frame, Outcome::Make());
    return Routine(frame);
}

Routine::~Routine() {
    if (m_frame)
        m_frame.destroy();
}

RoutineHandle Routine::Start(Handle owner) && {
    promise_type& routine = std::exchange(m_frame, {}).promise();
    // Made before resuming, since the routine may finish and destroy its promise at once.
    const RoutineHandle handle(routine);
    routine.Launch(owner);
    routine.ResumeIfAllowed();
    return handle;
}

bool Routine::StartWithin(Coroutine& caller) {
    promise_type& routine = std::exchange(m_frame, {}).promise();
    m_outcome = routine.SharedOutcome();
    routine.LaunchWithin(caller);
    routine.ResumeIfAllowed();
    // Already done, so the caller goes on without suspending, unless it was stopped meanwhile.
    if (m_outcome->IsSettled())
        return !caller.MayGoOn();
    m_outcome->AddWaiter(caller);
    return true;
}

}  // namespace hg

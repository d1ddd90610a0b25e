/*
 * Awaits the tasks one after another, which delays none of them because a task runs from its
 * creation.
 */
#include "engine/time/Task.h"

namespace hg {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (const TaskAbandoned&) {
            // An abandonment after the first failure is dropped without a log line.
            if (!firstFailure)
                firstFailure = std::current_exception();
        } catch (...) {
            if (firstFailure)
                LogCurrentException(nullptr);
            else
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

}  // namespace hg

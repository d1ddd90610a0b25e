/*
 * Turns exceptions into log lines, and throws the errors for empty references and missing
 * services.
 */
#include "engine/base/Fault.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace hg {

// Rethrowing is how the type is found out. The pointer must not be null.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

// Call it inside a catch block, as there is no current exception elsewhere.
void LogCurrentException(const Tracked* culprit) {
    const std::string message = MessageOf(std::current_exception());
    if (culprit)
        Log::Error("{}: {}", culprit->Location(), message);
    else
        Log::Error("{}", message);
}

void ThrowEmptyReference(std::string_view typeName) {
    throw std::logic_error(fmt::format("used an empty reference to {}", typeName));
}

void ThrowMissingService(std::string_view typeName) {
    throw std::logic_error(fmt::format("{} is not running", typeName));
}

}  // namespace hg

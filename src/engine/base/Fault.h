#pragma once

#include "engine/base/Tracked.h"

#include <exception>
#include <string>
#include <string_view>

namespace hg {

/// The text of an exception of any type.
std::string MessageOf(const std::exception_ptr& exception);

/// Logs the exception being handled as an error of `culprit`, which may be null.
void LogCurrentException(const Tracked* culprit);

/// Runs `call`. An exception ends only that call, and is logged with the place of `culprit`.
template <class Call>
void Guarded(const Tracked& culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(&culprit);
    }
}

[[noreturn]] void ThrowEmptyReference(std::string_view typeName);
[[noreturn]] void ThrowMissingService(std::string_view typeName);

}  // namespace hg

#pragma once

#include "engine/base/Fault.h"
#include "engine/base/TypeName.h"

#include <stdexcept>

namespace hg {

/// The base of an engine service that game code reaches by static calls, as in `Time::Delta()`.
/// The `Engine` owns each service; this only remembers where the one instance is while it lives.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool IsRunning() { return s_instance != nullptr; }

    /// Throws when there is no engine.
    static T& Instance() {
        if (!s_instance)
            ThrowMissingService(TypeName<T>());
        return static_cast<T&>(*s_instance);
    }

protected:
    Service() {
        if (s_instance)
            throw std::logic_error(std::string(TypeName<T>()) + " is already running");
        s_instance = this;
    }

    ~Service() { s_instance = nullptr; }

private:
    static inline Service* s_instance = nullptr;
};

}  // namespace hg

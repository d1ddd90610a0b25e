/*
 * Demangles a run-time type name and cuts a leading "hg::", keeping the raw name when demangling
 * fails.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace hg {

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates with malloc, hence the release through free.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    constexpr std::string_view Namespace = "hg::";
    const std::string_view name = spelled ? spelled.get() : type.name();
    return std::string(name.starts_with(Namespace) ? name.substr(Namespace.size()) : name);
}

}  // namespace hg

#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace hg {

/// The name of a type as the source spells it, without our namespace.
std::string ReadableName(const std::type_info& type);

/// The same, for types that may be incomplete, at no cost at run time.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view Opening = "[T = ";
    constexpr std::string_view Namespace = "hg::";
    constexpr std::string_view Unnamed = "(anonymous namespace)::";

    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find(Opening) + Opening.size());
    name.remove_suffix(1);
    if (name.starts_with(Namespace))
        name.remove_prefix(Namespace.size());
    if (name.starts_with(Unnamed))
        name.remove_prefix(Unnamed.size());
    return name;
}

}  // namespace hg

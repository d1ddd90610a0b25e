#pragma once

#include <type_traits>

namespace hg {

/// Marks an enumeration as a set of bits, which gives it the operators below:
///     template <> inline constexpr bool IsFlags<FireMode> = true;
template <typename E>
inline constexpr bool IsFlags = false;

template <typename E>
concept FlagsEnum = std::is_enum_v<E> && IsFlags<E>;

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b));
}

template <FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b));
}

template <FlagsEnum E>
constexpr E operator~(E flags) {
    return static_cast<E>(~static_cast<std::underlying_type_t<E>>(flags));
}

template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

/// True when every bit of `wanted` is set.
template <FlagsEnum E>
constexpr bool HasFlag(E flags, E wanted) {
    return (flags & wanted) == wanted;
}

}  // namespace hg

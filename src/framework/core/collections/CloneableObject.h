#pragma once

namespace hg {

/// The base of a record `T` that hands out shallow copies of itself.
template <class T>
struct CloneableObject {
    T GetMemberwiseClone() const { return static_cast<const T&>(*this); }
};

}  // namespace hg

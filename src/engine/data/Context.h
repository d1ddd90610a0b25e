#pragma once

#include "engine/base/Tracked.h"

#include <string_view>
#include <unordered_map>

namespace hg {

/// Declares the fields of `T`; see Type.h.
template <class T>
class Type;

/// Declares the names of an enumeration's values; see EnumType.h.
template <class E>
class EnumType;

/// How values of `T` are read from data, written to it and copied; see Codec.h.
template <class T>
struct Codec;

/// What a reference in data has to point at.
struct ReferenceKind {
    std::string_view Name;
    bool (*Fits)(const Tracked& target);
};

/// Finds what a reference to an object or a component means where it was written.
class IReferenceResolver {
public:
    /// Throws a `DataError` when there is nothing of that kind at `address`.
    virtual Tracked& Resolve(std::string_view address, const ReferenceKind& kind) const = 0;

protected:
    ~IReferenceResolver() = default;
};

/// Whether only what data may set is meant, or run-time state too.
enum class Detail { Fields, FieldsAndState };

struct ReadContext {
    const IReferenceResolver* Resolver = nullptr;  ///< Without one, references to objects are refused.
    Detail Allowed = Detail::Fields;
};

/// Which copy was made of which original, so that references inside a copied subtree can follow.
class CopyContext {
public:
    void Add(const Tracked& original, Tracked& copy) { m_copies[&original] = &copy; }

    /// Null for something outside the subtree.
    Tracked* CopyOf(const Tracked* original) const {
        const auto found = m_copies.find(original);
        return found == m_copies.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> m_copies;
};

}  // namespace hg

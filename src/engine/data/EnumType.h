#pragma once

#include "engine/base/Flags.h"
#include "engine/data/Data.h"

#include <string_view>
#include <vector>

namespace hg {

/// The names of an enumeration's values. A value is written as its name, and flags as a list of names.
class EnumNames {
public:
    explicit EnumNames(bool isFlags) : m_isFlags(isFlags) {}

    std::int64_t Read(const Data& data) const;
    Data Write(std::int64_t value) const;

protected:
    void Add(std::string_view name, std::int64_t value) { m_entries.push_back({name, value}); }

private:
    struct Entry {
        std::string_view Name;
        std::int64_t Value;
    };

    std::int64_t ValueNamed(std::string_view name) const;

    bool m_isFlags;
    std::vector<Entry> m_entries;
};

/// An enumeration becomes usable in data through a free function beside it:
///
///     void Describe(EnumType<Stance>& type) {
///         type.Value("Upright", Stance::Upright);
///     }
template <class E>
class EnumType final : public EnumNames {
public:
    static const EnumType& Instance() {
        static const EnumType instance;
        return instance;
    }

    void Value(std::string_view name, E value) { Add(name, static_cast<std::int64_t>(value)); }

private:
    EnumType() : EnumNames(IsFlags<E>) { Describe(*this); }
};

}  // namespace hg

/*
 * Translates between an enumeration's numbers and their names, by searching `m_entries` in the
 * order in which it was filled.
 */
#include "engine/data/EnumType.h"

#include <fmt/core.h>

#include <bit>

namespace hg {

// Flags may also be given as a single name, and an empty list gives 0.
std::int64_t EnumNames::Read(const Data& data) const {
    if (!m_isFlags || !data.IsList())
        return ValueNamed(data.AsText());
    std::int64_t flags = 0;
    for (const Data& name : data.AsList())
        flags |= ValueNamed(name.AsText());
    return flags;
}

Data EnumNames::Write(std::int64_t value) const {
    // An exact match comes first even for flags, so a named zero or combination is written as one
    // text.
    for (const Entry& entry : m_entries) {
        if (entry.Value == value)
            return std::string(entry.Name);
    }
    if (!m_isFlags)
        return value;

    Data::List names;
    for (const Entry& entry : m_entries) {
        // With names for 1, 3 and 4, the value 5 lists those of 1 and 4: 3 is skipped although it
        // shares a bit.
        if (std::has_single_bit(static_cast<std::uint64_t>(entry.Value)) && (value & entry.Value) != 0)
            names.emplace_back(std::string(entry.Name));
    }
    return names;
}

std::int64_t EnumNames::ValueNamed(std::string_view name) const {
    for (const Entry& entry : m_entries) {
        if (entry.Name == name)
            return entry.Value;
    }
    std::string choices;
    for (const Entry& entry : m_entries)
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", entry.Name);
    throw DataError(fmt::format("'{}' is not one of {}", name, choices));
}

}  // namespace hg

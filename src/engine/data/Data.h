#pragma once

#include "engine/data/DataError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hg {

struct DataEntry;

/// A JSON value. A record keeps its entries in the order written.
/// Each `As...` throws a `DataError` when the value is of another kind or does not fit.
class Data {
public:
    using List = std::vector<Data>;
    using Record = std::vector<DataEntry>;

    Data();
    Data(bool value);
    Data(int value);
    Data(std::int64_t value);
    Data(double value);
    Data(const char* text);
    Data(std::string text);
    Data(List list);
    Data(Record record);

    /// Takes the shortest decimal that reads back as `value`. NaN becomes 0, infinity the largest float.
    Data(float value);

    Data(const Data& other);
    Data(Data&& other) noexcept;
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;
    ~Data();

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsList() const { return std::holds_alternative<List>(m_value); }
    bool IsRecord() const { return std::holds_alternative<Record>(m_value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const List& AsList() const;
    List& AsList();
    const Record& AsRecord() const;
    Record& AsRecord();

    /// The entry of a record, or null.
    const Data* Find(std::string_view key) const;

    /// The entry of a record; throws when it is missing.
    const Data& At(std::string_view key) const;

    /// Replaces or appends an entry. A null value first becomes an empty record.
    void Set(std::string_view key, Data value);

    /// Throws a `DataError` saying that `expected` was expected, and what was found.
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    /// Numbers are equal by value, however they were written.
    friend bool operator==(const Data& a, const Data& b);

private:
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Record> m_value;
};

struct DataEntry {
    std::string Key;
    Data Value;

    bool operator==(const DataEntry&) const = default;
};

}  // namespace hg

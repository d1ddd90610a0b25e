/*
 * Holds one JSON value in a variant and hands it out through checked accessors. The typed getters
 * end in As, which returns the stored alternative or throws through ThrowExpected; the numeric
 * ones add range checks or widen whole numbers. Find, At and Set treat a record as a list of
 * entries searched in order, so a lookup takes linear time.
 */
#include "engine/data/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace hg {
namespace {

constexpr float LargestFloat = std::numeric_limits<float>::max();
// The largest float in its shortest decimal form. As a double this lies slightly above
// LargestFloat, so AsFloat accepts values up to here and clamps them back.
constexpr double LargestFloatAsWritten = 3.4028235e38;

// Going through text keeps 0.1f as 0.1; a plain cast to double would give 0.10000000149011612.
double ShortestDecimal(float value) {
    if (std::isnan(value))
        return 0.0;
    std::array<char, 32> digits{};
    const float finite = std::clamp(value, -LargestFloat, LargestFloat);
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), finite).ptr;
    double decimal = 0.0;
    std::from_chars(digits.data(), end, decimal);
    return decimal;
}

}  // namespace

Data::Data() = default;
Data::Data(bool value) : m_value(value) {}
Data::Data(int value) : m_value(std::int64_t{value}) {}
Data::Data(std::int64_t value) : m_value(value) {}
Data::Data(double value) : m_value(value) {}
Data::Data(float value) : m_value(ShortestDecimal(value)) {}
// Without this overload a string literal would convert to bool.
Data::Data(const char* text) : m_value(std::string(text)) {}
Data::Data(std::string text) : m_value(std::move(text)) {}
Data::Data(List list) : m_value(std::move(list)) {}
Data::Data(Record record) : m_value(std::move(record)) {}

// Defined here because DataEntry, which a Record holds, is still incomplete inside the class.
Data::Data(const Data& other) = default;
Data::Data(Data&& other) noexcept = default;
Data& Data::operator=(const Data& other) = default;
Data& Data::operator=(Data&& other) noexcept = default;
Data::~Data() = default;

template <class T>
const T& Data::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&m_value))
        return *value;
    ThrowExpected(expected);
}

bool Data::AsBool() const {
    return As<bool>("true or false");
}

int Data::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        throw DataError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Data::AsInt64() const {
    return As<std::int64_t>("a whole number");
}

float Data::AsFloat() const {
    const double value = AsDouble();
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(value) <= LargestFloatAsWritten))
        throw DataError(fmt::format("{} is out of range", value));
    return static_cast<float>(std::clamp<double>(value, -LargestFloat, LargestFloat));
}

double Data::AsDouble() const {
    // A whole number passes as a fraction, but AsInt64 refuses a stored double even when it is
    // 3.0.
    return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

const std::string& Data::AsText() const {
    return As<std::string>("a text");
}

const Data::List& Data::AsList() const {
    return As<List>("a list");
}

Data::List& Data::AsList() {
    return const_cast<List&>(std::as_const(*this).AsList());
}

const Data::Record& Data::AsRecord() const {
    return As<Record>("a record");
}

Data::Record& Data::AsRecord() {
    return const_cast<Record&>(std::as_const(*this).AsRecord());
}

const Data* Data::Find(std::string_view key) const {
    for (const DataEntry& entry : AsRecord()) {
        if (entry.Key == key)
            return &entry.Value;
    }
    return nullptr;
}

const Data& Data::At(std::string_view key) const {
    if (const Data* value = Find(key))
        return *value;
    throw DataError(fmt::format("'{}' is missing", key));
}

void Data::Set(std::string_view key, Data value) {
    // This must come before Find, which throws on null.
    if (IsNull())
        m_value = Record();
    if (const Data* existing = Find(key))
        const_cast<Data&>(*existing) = std::move(value);
    else
        AsRecord().push_back({std::string(key), std::move(value)});
}

void Data::ThrowExpected(std::string_view expected) const {
    // The order must match the alternatives of m_value, since index() picks the name.
    constexpr std::array Kinds = {"null",   "true or false", "a whole number", "a fraction",
                                  "a text", "a list",        "a record"};
    throw DataError(fmt::format("expected {}, found {}", expected, Kinds.at(m_value.index())));
}

bool operator==(const Data& a, const Data& b) {
    // Whole 1 equals fraction 1.0. Otherwise kind and content must match, and records must also
    // have their entries in the same order.
    if (a.IsNumber() && b.IsNumber() && a.IsInteger() != b.IsInteger())
        return a.AsDouble() == b.AsDouble();
    return a.m_value == b.m_value;
}

}  // namespace hg

/*
 * Reads a comparison from a script line and applies it to values. The constructor refuses pairs of
 * operator and value that make no sense, so the later checks can rely on the expected value's
 * kind. Equality takes any value, order takes numbers, and nearness takes numbers or lists of
 * numbers.
 */
#include "drive/Comparison.h"

#include "drive/Errors.h"
#include "drive/Line.h"
#include "engine/data/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hg {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

bool IsVector(const Data& data) {
    return data.IsList() && std::ranges::all_of(data.AsList(), &Data::IsNumber);
}

/// Infinite between values that are not of one shape.
double DistanceBetween(const Data& a, const Data& b) {
    if (a.IsNumber() && b.IsNumber())
        return std::abs(a.AsDouble() - b.AsDouble());
    if (!IsVector(a) || !IsVector(b) || a.AsList().size() != b.AsList().size())
        return Infinity;

    double distance = 0.0;
    // Adds one axis at a time: for differences of 3 and 4 the distance goes from 0 to 3 to 5.
    for (std::size_t axis = 0; axis < a.AsList().size(); ++axis)
        distance = std::hypot(distance, DistanceBetween(a.AsList()[axis], b.AsList()[axis]));
    return distance;
}

}  // namespace

// Members are initialised in the order of their declaration, which must stay that of the words on
// the line: operator, then value.
Comparison::Comparison(Line& line)
    : m_operator(line.TakeOneOf({"==", "!=", "<", "<=", ">", ">=", "~"})), m_expected(line.TakeJson()) {
    const bool isEquality = m_operator == "==" || m_operator == "!=";
    const bool isNearness = m_operator == "~";
    if (!isEquality && !m_expected.IsNumber() && !(isNearness && IsVector(m_expected)))
        throw BadScript(fmt::format("'{}' cannot compare with {}", m_operator, ToJson(m_expected)));
    if (isNearness)
        m_tolerance = line.TakeNumberWithin("TOLERANCE", 0.0f, Infinity);
}

bool Comparison::Holds(const Data& actual) const {
    if (m_operator == "==")
        return actual == m_expected;
    if (m_operator == "!=")
        return actual != m_expected;
    if (m_operator == "~")
        return DistanceBetween(actual, m_expected) <= m_tolerance;
    // The number check comes first because IsInOrder reads the value as a number.
    return actual.IsNumber() && IsInOrder(actual.AsDouble());
}

std::string Comparison::Text() const {
    const std::string text = fmt::format("{} {}", m_operator, ToJson(m_expected));
    return m_operator == "~" ? fmt::format("{} within {}", text, m_tolerance) : text;
}

bool Comparison::IsInOrder(double actual) const {
    const double expected = m_expected.AsDouble();
    // Equal values pass for <= and >= alone. Otherwise the first character decides: 3 against an
    // expected 5 asks for '<', which both < and <= start with.
    if (actual == expected)
        return m_operator.ends_with('=');
    return m_operator.starts_with(actual < expected ? '<' : '>');
}

}  // namespace hg

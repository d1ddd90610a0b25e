/*
 * Turns data values into the engine's plain types and back, and passes object references to the
 * context's resolver. Vectors, quaternions and colours given as lists go through ReadNumbers,
 * which checks the count and names a bad element by its index. A read that fails throws before the
 * target is assigned, so the old value stays. The writers list components in the order the readers
 * expect.
 */
#include "engine/data/Codec.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

namespace hg {
namespace {

/// Reads a list of `least` to four numbers; those left out keep their place in `numbers`.
std::array<float, 4> ReadNumbers(const Data& data, std::size_t least, std::size_t most,
                                 std::array<float, 4> numbers = {}) {
    const Data::List& list = data.AsList();
    if (list.size() < least || list.size() > most) {
        const std::string expected = least == most ? std::to_string(least) : fmt::format("{} or {}", least, most);
        throw DataError(fmt::format("expected {} numbers, found {}", expected, list.size()));
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        numbers.at(i) = InElement(i, [&] { return list[i].AsFloat(); });
    return numbers;
}

Color ReadHexColor(const std::string& text) {
    // Seven characters get an opaque alpha: #80A0FF is parsed as #80A0FFFF.
    const std::string digits = text.size() == 7 ? text + "FF" : text;
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // The length is checked first, so digits[0] and digits[1] exist. from_chars must reach the
    // end, which refuses text such as #80A0FG.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, rgba, 16).ptr != end)
        throw DataError(fmt::format("'{}' is not a colour such as #80A0FF or #80A0FF40", text));
    // The first pair of digits is the highest byte: #80A0FF40 gives red 0x80 / 255, about 0.502,
    // and alpha 0x40 / 255, about 0.251.
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The times must differ; the curve reader makes sure of that by refusing keys that do not rise.
float Slope(const CurveKey& from, const CurveKey& to) {
    return (to.Value - from.Value) / (to.Time - from.Time);
}

}  // namespace

void FromData(bool& value, const Data& data) {
    value = data.AsBool();
}

void FromData(int& value, const Data& data) {
    value = data.AsInt();
}

void FromData(std::int64_t& value, const Data& data) {
    value = data.AsInt64();
}

void FromData(float& value, const Data& data) {
    value = data.AsFloat();
}

void FromData(std::string& value, const Data& data) {
    value = data.AsText();
}

void FromData(Vector2& value, const Data& data) {
    const auto n = ReadNumbers(data, 2, 2);
    value = {n[0], n[1]};
}

void FromData(Vector3& value, const Data& data) {
    const auto n = ReadNumbers(data, 3, 3);
    value = {n[0], n[1], n[2]};
}

void FromData(Vector4& value, const Data& data) {
    const auto n = ReadNumbers(data, 4, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void FromData(Quaternion& value, const Data& data) {
    const auto n = ReadNumbers(data, 3, 4);
    const bool isEuler = data.AsList().size() == 3;
    // Three numbers are Euler angles. Four are x, y, z, w as ToData writes them, while the
    // constructor takes w first.
    value = isEuler ? FromEuler({n[0], n[1], n[2]}) : Normalized(Quaternion(n[3], n[0], n[1], n[2]));
}

void FromData(Color& value, const Data& data) {
    if (data.IsText()) {
        value = ReadHexColor(data.AsText());
        return;
    }
    const auto n = ReadNumbers(data, 3, 4, {0.0f, 0.0f, 0.0f, 1.0f});
    value = {n[0], n[1], n[2], n[3]};
}

void FromData(Curve& value, const Data& data) {
    const Data::List& list = data.AsList();
    std::vector<CurveKey> keys;
    for (const Data& key : list) {
        InElement(keys.size(), [&] {
            // A key is either time and value, or those plus in and out tangents; three numbers
            // fail with "expected 4 numbers, found 3".
            const auto n = key.AsList().size() == 2 ? ReadNumbers(key, 2, 2) : ReadNumbers(key, 4, 4);
            if (!keys.empty() && n[0] <= keys.back().Time)
                throw DataError("the times of a curve's keys must rise");
            keys.push_back({n[0], n[1], n[2], n[3]});
        });
    }

    // A key without tangents points straight at its neighbours.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // Keys and list match index by index. For keys [0, 1] and [2, 5] both facing tangents
        // become (5 - 1) / (2 - 0) = 2. The first key's in tangent and the last key's out tangent
        // stay 0 when left out.
        if (list[i].AsList().size() == 2)
            keys[i].OutTangent = Slope(keys[i], keys[i + 1]);
        if (list[i + 1].AsList().size() == 2)
            keys[i + 1].InTangent = Slope(keys[i], keys[i + 1]);
    }
    value = Curve(std::move(keys));
}

void FromData(Data& value, const Data& data) {
    value = data;
}

Data ToData(const Data& value) {
    return value;
}

Data ToData(const Vector2& value) {
    return Data::List{value.x, value.y};
}

Data ToData(const Vector3& value) {
    return Data::List{value.x, value.y, value.z};
}

Data ToData(const Vector4& value) {
    return Data::List{value.x, value.y, value.z, value.w};
}

Data ToData(const Quaternion& value) {
    return Data::List{value.x, value.y, value.z, value.w};
}

Data ToData(const Color& value) {
    return Data::List{value.R, value.G, value.B, value.A};
}

// All four numbers are written, so reading back does not work the tangents out anew.
Data ToData(const Curve& value) {
    Data::List keys;
    for (const CurveKey& key : value.Keys())
        keys.emplace_back(Data::List{key.Time, key.Value, key.InTangent, key.OutTangent});
    return keys;
}

Tracked& ResolveReference(std::string_view address, const ReferenceKind& kind, const ReadContext& context) {
    if (!context.Resolver)
        throw DataError("a reference to an object cannot stand here");
    return context.Resolver->Resolve(address, kind);
}

}  // namespace hg

/*
 * Follows a path of keys into a value, to read a part or to work out what to set so that the part
 * changes. Everything works on copies, so the caller's value stays as it was. ChangeTo descends
 * through records and hands over to Replaced at the first value that is not one.
 */
#include "drive/ValuePath.h"

#include "drive/Errors.h"
#include "engine/base/Text.h"
#include "engine/data/Json.h"

namespace hg {
namespace {

constexpr std::string_view CountKey = "Count";
constexpr std::string_view AxisKeys = "xyzw";

std::size_t IndexIn(const Data::List& list, const std::string& key) {
    // The size test is needed because find would also match a longer run, such as "xy" at 0.
    const std::size_t axis = key.size() == 1 ? AxisKeys.find(key) : std::string_view::npos;
    const int index = axis != std::string_view::npos ? static_cast<int>(axis) : ParseInt(key).value_or(-1);
    if (index < 0)
        throw BadScript(fmt::format("'{}' is no element of a list", key));
    if (index >= std::ssize(list))
        throw Missing(fmt::format("there is no element {} in a list of {}", key, list.size()));
    return static_cast<std::size_t>(index);
}

Data Replaced(Data whole, ValuePath path, const Data& value) {
    if (path.empty())
        return value;

    // "Count" can be read but not replaced: PartOf answers it, then IndexIn rejects it.
    Data part = Replaced(PartOf(whole, path.front()), path.subspan(1), value);
    if (whole.IsList())
        whole.AsList()[IndexIn(whole.AsList(), path.front())] = std::move(part);
    else
        whole.Set(path.front(), std::move(part));
    return whole;
}

}  // namespace

Data PartOf(const Data& whole, const std::string& key) {
    if (whole.IsNull())
        throw Missing(fmt::format("there is no '{}' in null", key));
    if (whole.IsList()) {
        const Data::List& list = whole.AsList();
        return key == CountKey ? Data(static_cast<int>(list.size())) : list[IndexIn(list, key)];
    }
    if (const Data* part = whole.IsRecord() ? whole.Find(key) : nullptr)
        return *part;
    throw BadScript(fmt::format("there is no '{}' in {}", key, ToJson(whole)));
}

Data ChangeTo(const Data& current, ValuePath path, const Data& value) {
    // A list is read whole, but a record merges, and its other entries may be state that cannot be set.
    if (path.empty() || !current.IsRecord())
        return Replaced(current, path, value);
    // With current {a: {b: [1, 2], c: 3}}, path a, b, 1 and value 9, this gives {a: {b: [1, 9]}},
    // without c. PartOf throws on an absent key, so no new entry can be added.
    return Data::Record{{path.front(), ChangeTo(PartOf(current, path.front()), path.subspan(1), value)}};
}

}  // namespace hg

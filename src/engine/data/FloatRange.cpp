/*
 * Converts a `FloatRange` from and to data; the number 2 reads as {2, 2} and is written back as
 * the list [2, 2].
 */
#include "engine/data/FloatRange.h"

#include "engine/data/Data.h"

namespace hg {

void FromData(FloatRange& range, const Data& data) {
    if (data.IsNumber())
        range = {data.AsFloat(), data.AsFloat()};
    else if (data.IsList() && data.AsList().size() == 2)
        range = {data.AsList().front().AsFloat(), data.AsList().back().AsFloat()};
    else
        data.ThrowExpected("a number or [min, max]");
}

Data ToData(FloatRange range) {
    return Data::List{range.Min, range.Max};
}

}  // namespace hg

#pragma once

#include "engine/data/Data.h"

#include <string>
#include <string_view>

namespace hg {

/// Reads JSON with comments. Broken text, or nesting deeper than anything sane, is a `DataError`.
Data ParseJson(std::string_view text);

/// Writes JSON on one line. Bytes that are not UTF-8 are replaced, so that the result always reads back.
std::string ToJson(const Data& data);

}  // namespace hg

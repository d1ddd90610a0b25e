#pragma once

#include "engine/data/Data.h"

#include <span>
#include <string>

namespace hg {

/// The way into a value. Each key is an entry of a record, or of a list: an index, x, y, z, w or "Count".
/// A key that no such value could have is a `BadScript`; an index past the end, or a key into null, is `Missing`.
using ValuePath = std::span<const std::string>;

Data PartOf(const Data& whole, const std::string& key);

/// What a member that now has `current` must read for the part at `path` to become `value`.
Data ChangeTo(const Data& current, ValuePath path, const Data& value);

}  // namespace hg

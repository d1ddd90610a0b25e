#pragma once

#include "engine/storage/StorageError.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hg {

/// In the order of NrbfValue's alternatives.
enum class NrbfType { String, Int32, Int64 };

using NrbfValue = std::variant<std::string, std::int32_t, std::int64_t>;

/// One value for each member of the class, in order.
using NrbfRecord = std::vector<NrbfValue>;

struct NrbfMember {
    std::string Name;
    NrbfType Type = NrbfType::String;
};

/// A class of plain records, as an MS-NRBF stream describes it.
struct NrbfClass {
    std::string Library;  ///< Assembly-style: "Name, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
    std::string Name;
    std::vector<NrbfMember> Members;
};

/// An MS-NRBF stream whose root is a one-dimensional array of the class. A record that does not fit the class throws
/// std::invalid_argument.
std::string WriteNrbfArray(const NrbfClass& type, std::span<const NrbfRecord> records);

/// Reads such a stream, whatever library it names. A null string reads as empty. Throws StorageError for anything
/// but an array of exactly this class without null elements; the records that come back fit the class.
std::vector<NrbfRecord> ReadNrbfArray(const NrbfClass& type, std::string_view stream);

}  // namespace hg

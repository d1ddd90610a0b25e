/*
 * Gives the reader and the writer one shared set of MS-NRBF numbers, so that a stream written by
 * one is understood by the other.
 */
#pragma once

#include "engine/storage/Nrbf.h"

/// The numbers that MS-NRBF gives to the few things that an array of plain records needs.
namespace hg::nrbf {

// Unscoped, so that a byte from the stream compares with it without a cast.
enum Record : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
};

inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;

inline constexpr std::uint8_t SingleArray = 0;
inline constexpr std::int32_t SingleRank = 1;

inline constexpr std::uint8_t PrimitiveBinaryType = 0;
inline constexpr std::uint8_t StringBinaryType = 1;
inline constexpr std::uint8_t ClassBinaryType = 4;

inline constexpr std::uint8_t Int32Primitive = 8;
inline constexpr std::uint8_t Int64Primitive = 9;

constexpr std::uint8_t BinaryTypeOf(NrbfType type) {
    return type == NrbfType::String ? StringBinaryType : PrimitiveBinaryType;
}

// Means something only for the two numeric types: String would come out as Int64Primitive, so
// callers skip it first.
constexpr std::uint8_t PrimitiveOf(NrbfType type) {
    return type == NrbfType::Int32 ? Int32Primitive : Int64Primitive;
}

}  // namespace hg::nrbf

/*
 * Checks WriteNrbfArray and ReadNrbfArray against byte streams put together by hand, so that a
 * mistake shared by writer and reader cannot hide in a round trip. The helpers each give one
 * record, and the tests join them between Header and End. Ids tie the records together: the array
 * is 1, the library is 2 and slots start at 3. A stream that breaks the rules must end in
 * StorageError.
 */
#include "engine/storage/Nrbf.h"

#include <gtest/gtest.h>

namespace hg {
namespace {

using namespace std::string_literals;

const NrbfClass Slot{
    "Lib", "Slot", {{"Name", NrbfType::String}, {"Ticks", NrbfType::Int64}, {"Mode", NrbfType::Int32}}};

NrbfRecord Record(std::string name, std::int64_t ticks, std::int32_t mode) {
    return {std::move(name), ticks, mode};
}

// Put together by hand from the published format. Octal escapes keep a code apart from the letters after it.
std::string Id(char id) {
    // A 32-bit little-endian number with the argument as its low byte: Id(3) is 03 00 00 00.
    // Without the s suffix the literal would end at its first zero.
    return id + "\0\0\0"s;
}

const std::string Header = "\0"s + Id(1) + "\377\377\377\377" + Id(1) + Id(0) + "\14" + Id(2) + "\3Lib";
const std::string End = "\13";

std::string Array(const std::string& length) {
    return "\7" + Id(1) + '\0' + Id(1) + length + "\4\4Slot" + Id(2);
}

std::string Reference(char id) {
    return "\11" + Id(id);
}

std::string Described(char id) {
    // After the names come three kinds, a string and two primitives, and then which primitives
    // they are: 9 for Int64 and 8 for Int32. The order has to match the members of Slot.
    return "\5" + Id(id) + "\4Slot" + Id(3) + "\4Name\5Ticks\4Mode\1\0\0\11\10"s + Id(2);
}

std::string Like(char id, char described) {
    return "\1" + Id(id) + Id(described);
}

// The caller supplies the length prefix along with the text, which lets a test claim a length that
// is not true.
std::string Text(char id, const std::string& counted) {
    return "\6" + Id(id) + counted;
}

const std::string Numbers = "\10\7\6\5\4\3\2\1"
                            "\376\377\377\377";
constexpr std::int64_t Ticks = 0x0102030405060708;

// The array refers to 3 and 4 before either appears. Record 4 borrows the member layout of record
// 3 instead of repeating it.
const std::string TwoSlots = Header + Array(Id(2)) + Reference(3) + Reference(4) + Described(3) + Text(5, "\3old") +
                             Numbers + Like(4, 3) + Text(6, "\3new") + Numbers + End;

TEST(Nrbf, WritesAndReadsThePublishedFormat) {
    const std::vector records{Record("old", Ticks, -2), Record("new", Ticks, -2)};
    EXPECT_EQ(WriteNrbfArray(Slot, records), TwoSlots);
    EXPECT_EQ(ReadNrbfArray(Slot, TwoSlots), records);
    EXPECT_EQ(WriteNrbfArray(Slot, {}), Header + Array(Id(0)) + End);
    EXPECT_TRUE(ReadNrbfArray(Slot, Header + Array(Id(0)) + End).empty());

    // The name takes 20,002 bytes, past the 16,383 that two 7-bit groups can count, so its length
    // prefix needs three bytes.
    const std::vector<NrbfRecord> extremes{Record(std::string(20'000, 'x') + "я", INT64_MIN, INT32_MAX)};
    EXPECT_EQ(ReadNrbfArray(Slot, WriteNrbfArray(Slot, extremes)), extremes);
}

TEST(Nrbf, ReadsWhatOtherWritersMayProduce) {
    // The first element stands inline, the third refers back to it, and name 9 is used before its
    // text arrives. The null name of record 4 reads as an empty string, and bytes after End are
    // ignored.
    const std::string inlineAndSharedAndNull = Header + Array(Id(3)) + Described(3) + Reference(9) + Numbers +
                                               Reference(4) + Reference(3) + Like(4, 3) + "\12" + Numbers +
                                               Text(9, "\4same") + End + "left over from a longer file";
    EXPECT_EQ(ReadNrbfArray(Slot, inlineAndSharedAndNull),
              (std::vector{Record("same", Ticks, -2), Record("", Ticks, -2), Record("same", Ticks, -2)}));
}

TEST(Nrbf, RefusesStreamsThatLie) {
    const std::string one = Header + Array(Id(1));
    // The length bytes spell 0x10000. Each of those 65,536 elements refers to one record with a
    // 65,536-byte name, so under a megabyte of input would expand to 4 GiB of names.
    std::string bomb = Header + Array("\0\0\1\0"s);
    for (int element = 0; element < 0x10000; ++element)
        bomb += Reference(3);
    bomb += Described(3) + Text(4, "\200\200\4" + std::string(0x10000, 'x')) + Numbers + End;

    const std::pair<const char*, std::string> cases[] = {
        {"no array", Header + End},
        {"huge array", Header + Array("\377\377\377\177") + End},
        {"negative length", Header + Array("\377\377\377\377") + End},
        {"huge string", one + Described(3) + Text(4, "\377\377\377\377\7") + Numbers + End},
        {"null element", one + "\12" + End},
        {"array inside itself", one + Reference(1) + End},
        {"name that is its own record", one + Described(3) + Reference(3) + Numbers + End},
        {"class never described", one + Like(3, 3) + Text(4, "\1a") + Numbers + End},
        {"id used twice", one + Described(3) + Text(3, "\1a") + Numbers + End},
        {"references that expand to gigabytes", bomb}};
    for (const auto& [name, stream] : cases)
        EXPECT_THROW(ReadNrbfArray(Slot, stream), StorageError) << name;

    NrbfClass other = Slot;
    other.Members[1].Type = NrbfType::Int32;
    EXPECT_THROW(ReadNrbfArray(other, TwoSlots), StorageError);
}

TEST(Nrbf, AnyCutIsRefusedAndNoChangedByteBreaksTheReader) {
    for (std::size_t position = 0; position < TwoSlots.size(); ++position) {
        EXPECT_THROW(ReadNrbfArray(Slot, TwoSlots.substr(0, position)), StorageError) << position;
        std::string changed = TwoSlots;
        // Tries 0 to 15 one by one, where the record codes used here lie, then 16, 53, 90 and so
        // on up to 238. A changed byte may still give a valid stream, so success is accepted, but
        // an exception other than StorageError fails the test.
        for (int byte = 0; byte < 256; byte += byte < 16 ? 1 : 37) {
            changed[position] = static_cast<char>(byte);
            try {
                // Writing checks that whatever was read fits the class.
                WriteNrbfArray(Slot, ReadNrbfArray(Slot, changed));
            } catch (const StorageError&) {
                continue;
            }
        }
    }
}

}  // namespace
}  // namespace hg

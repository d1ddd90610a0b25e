/*
 * Decodes an MS-NRBF stream into records, checking the class and the array's shape against what
 * the caller expects. The first pass runs up to the end marker and files what it meets in three
 * tables: element ids in order, raw member values by object id and texts by string id. The second
 * pass walks the element ids and builds the records from those tables. Both passes draw on one
 * size budget, and the first failed check ends the read with a StorageError.
 */
#include "engine/base/Text.h"
#include "engine/storage/Bytes.h"
#include "engine/storage/NrbfCodes.h"

#include <map>
#include <optional>
#include <set>

namespace hg {
namespace {

/// Bytes. A few bytes of references can repeat a long text or a record without end.
constexpr std::size_t MaxExpandedSize = std::size_t{4} << 20;

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw StorageError(fmt::format("The MS-NRBF stream is damaged: {}", complaint));
}

/// Reads every object first and follows references afterwards, since they may point forward. Nothing here recurses,
/// and each entry kept costs the stream some bytes.
class NrbfReader {
public:
    // Keeps a reference to the class and views into the stream, so both must outlive the reader.
    NrbfReader(const NrbfClass& type, std::string_view stream) : m_type(type), m_in(stream) {}

    std::vector<NrbfRecord> Read() {
        ReadHeader();
        for (std::uint8_t record = NextRecord(); record != nrbf::MessageEnd; record = NextRecord())
            ReadTopLevel(record);
        // An array of length zero still sets m_elements and gives no records; only a stream
        // without an array fails here.
        Require(m_elements.has_value(), "it has no array");

        std::vector<NrbfRecord> records;
        for (const Id element : *m_elements)
            records.push_back(Resolve(element));
        return records;
    }

private:
    using Id = std::int32_t;

    /// A string stands as the id of its object; a null string is empty.
    using RawValue = std::optional<std::int64_t>;

    template <std::integral T>
    void Expect(T expected, const char* complaint) {
        Require(m_in.Read<T>() == expected, complaint);
    }

    // Objects, strings and the array draw their ids from one set. The charge applies to each id,
    // so a stream of many tiny objects uses up the budget as well.
    Id ReadNewId() {
        const Id id = m_in.Read<Id>();
        Require(m_ids.insert(id).second, "two objects share an id");
        Spend(sizeof(NrbfRecord));
        return id;
    }

    /// A library may be declared in front of any record.
    std::uint8_t NextRecord() {
        auto record = m_in.Read<std::uint8_t>();
        for (; record == nrbf::Library; record = m_in.Read<std::uint8_t>()) {
            m_in.Read<Id>();
            m_in.ReadText();
        }
        return record;
    }

    void ReadHeader() {
        Expect<std::uint8_t>(nrbf::StreamHeader, "it has no header");
        m_rootId = m_in.Read<Id>();
        m_in.Read<Id>();  // The id of a remote call's headers.
        Expect(nrbf::MajorVersion, "its version is unknown");
        Expect(nrbf::MinorVersion, "its version is unknown");
    }

    void ReadTopLevel(std::uint8_t record) {
        switch (record) {
        case nrbf::BinaryArray: ReadArray(); break;
        case nrbf::ObjectString: ReadString(); break;
        default: ReadObject(record);
        }
    }

    void ReadArray() {
        // This also rules out a second array: its id either differs from the root's or repeats it.
        Require(ReadNewId() == m_rootId, "an array is not the root");
        Expect(nrbf::SingleArray, "the array is not a plain one");
        Expect(nrbf::SingleRank, "the array is not a plain one");
        const auto length = m_in.Read<std::int32_t>();
        Require(length >= 0, "the array's length is negative");
        Expect(nrbf::ClassBinaryType, "the array does not hold records");
        Require(m_in.ReadText() == m_type.Name, "the array holds another class");
        m_in.Read<Id>();  // The library.

        m_elements.emplace();
        // The length is not used to reserve memory, since a few bytes can claim two billion
        // elements. The list grows only as elements are really read.
        for (std::int32_t index = 0; index < length; ++index) {
            const std::uint8_t record = NextRecord();
            m_elements->push_back(record == nrbf::MemberReference ? m_in.Read<Id>() : ReadObject(record));
        }
    }

    Id ReadObject(std::uint8_t record) {
        Require(record == nrbf::ClassWithMembersAndTypes || record == nrbf::ClassWithId, "a record is out of place");
        const Id id = ReadNewId();
        // Each object filed so far has the expected class, so naming one of them is enough. The
        // new object is filed only below and cannot name itself.
        if (record == nrbf::ClassWithId)
            Require(m_objects.contains(m_in.Read<Id>()), "an object's class was never described");
        else
            ReadClass();

        std::vector<RawValue>& values = m_objects[id];
        for (const NrbfMember& member : m_type.Members)
            values.push_back(ReadValue(member.Type));
        return id;
    }

    // Names come first, then a type byte for each member, then a primitive code for the numbers
    // alone. Members of type String, Int32 and Int64 give the bytes 1, 0, 0 and then 8, 9.
    void ReadClass() {
        constexpr const char* Mismatch = "the class has other members";
        Require(m_in.ReadText() == m_type.Name, "an object is of another class");
        Expect(static_cast<std::int32_t>(m_type.Members.size()), Mismatch);
        for (const NrbfMember& member : m_type.Members)
            Require(m_in.ReadText() == member.Name, Mismatch);
        for (const NrbfMember& member : m_type.Members)
            Expect(nrbf::BinaryTypeOf(member.Type), Mismatch);
        for (const NrbfMember& member : m_type.Members) {
            if (member.Type != NrbfType::String)
                Expect(nrbf::PrimitiveOf(member.Type), Mismatch);
        }
        m_in.Read<Id>();  // The library.
    }

    // Numbers stand bare in the stream, while a string is a record of its own: a null, a reference
    // or the text itself.
    RawValue ReadValue(NrbfType type) {
        if (type == NrbfType::Int32)
            return m_in.Read<std::int32_t>();
        if (type == NrbfType::Int64)
            return m_in.Read<std::int64_t>();

        const std::uint8_t record = NextRecord();
        if (record == nrbf::ObjectNull)
            return std::nullopt;
        if (record == nrbf::MemberReference)
            return m_in.Read<Id>();
        Require(record == nrbf::ObjectString, "a member is not a string");
        return ReadString();
    }

    Id ReadString() {
        const Id id = ReadNewId();
        // Only a view into the stream; the text is copied in Resolve, once for each use.
        m_strings[id] = m_in.ReadText();
        Require(IsValidUtf8(m_strings[id]), "a string is not UTF-8");
        return id;
    }

    NrbfRecord Resolve(Id id) {
        const auto object = m_objects.find(id);
        Require(object != m_objects.end(), "an element is missing");
        Spend(m_type.Members.size() * sizeof(NrbfValue));

        NrbfRecord record;
        for (std::size_t index = 0; index < m_type.Members.size(); ++index)
            record.push_back(Resolve(m_type.Members[index].Type, object->second[index]));
        return record;
    }

    // Only a string member can lack a value, so an empty string fits the type. The cast to Int32
    // loses nothing, as ReadValue read an int32_t there.
    NrbfValue Resolve(NrbfType type, RawValue value) {
        if (!value)
            return std::string();
        if (type == NrbfType::Int32)
            return static_cast<std::int32_t>(*value);
        if (type == NrbfType::Int64)
            return *value;

        const auto text = m_strings.find(static_cast<Id>(*value));
        Require(text != m_strings.end(), "a string is missing");
        // Paid for each use: with a text of 1 MiB, the fourth reference to it goes past the 4 MiB,
        // because ids and records have been charged too.
        Spend(text->second.size());
        return std::string(text->second);
    }

    void Spend(std::size_t bytes) {
        m_expandedSize += bytes;
        Require(m_expandedSize <= MaxExpandedSize, "it expands to an unreasonable size");
    }

    const NrbfClass& m_type;
    ByteReader m_in;
    Id m_rootId = 0;
    std::set<Id> m_ids;
    std::optional<std::vector<Id>> m_elements;
    std::map<Id, std::vector<RawValue>> m_objects;
    std::map<Id, std::string_view> m_strings;
    std::size_t m_expandedSize = 0;
};

}  // namespace

std::vector<NrbfRecord> ReadNrbfArray(const NrbfClass& type, std::string_view stream) {
    return NrbfReader(type, stream).Read();
}

}  // namespace hg

/*
 * Lays out records as an MS-NRBF stream: header, library, an array of references, the records
 * themselves and the end marker. The constructor does all the writing in that order, and Bytes
 * then hands out the result. Record ids are fixed by arithmetic before the first byte, which lets
 * the array name records that come later.
 */
#include "engine/storage/Bytes.h"
#include "engine/storage/NrbfCodes.h"

#include <algorithm>

namespace hg {
namespace {

constexpr std::int32_t NoHeaders = -1;
// For two records, the array is 1, the library 2, the records 3 and 4, and strings are numbered
// from 5 on.
constexpr std::int32_t ArrayId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t FirstRecordId = 3;

// Records with too few or too many values fail as well, because ranges::equal compares the
// lengths. The index stands for the type only while NrbfType keeps the order of NrbfValue's
// alternatives.
bool Fits(const NrbfRecord& record, const NrbfClass& type) {
    return std::ranges::equal(record, type.Members, [](const NrbfValue& value, const NrbfMember& member) {
        return value.index() == static_cast<std::size_t>(member.Type);
    });
}

/// The array comes first and refers to its elements, which follow. The first of them describes the class.
class NrbfWriter {
public:
    NrbfWriter(const NrbfClass& type, std::span<const NrbfRecord> records)
        : m_type(type), m_count(static_cast<std::int32_t>(records.size())), m_nextStringId(FirstRecordId + m_count) {
        WriteHeader();
        WriteArray();
        for (std::int32_t index = 0; index < m_count; ++index)
            WriteRecord(FirstRecordId + index, records[index]);
        Begin(nrbf::MessageEnd);
    }

    const std::string& Bytes() const { return m_out.Bytes(); }

private:
    void Begin(nrbf::Record record) { m_out.Write<std::uint8_t>(record); }

    void Begin(nrbf::Record record, std::int32_t id) {
        Begin(record);
        m_out.Write(id);
    }

    void WriteHeader() {
        Begin(nrbf::StreamHeader, ArrayId);
        m_out.Write(NoHeaders);
        m_out.Write(nrbf::MajorVersion);
        m_out.Write(nrbf::MinorVersion);

        Begin(nrbf::Library, LibraryId);
        m_out.WriteText(m_type.Library);
    }

    void WriteArray() {
        Begin(nrbf::BinaryArray, ArrayId);
        m_out.Write(nrbf::SingleArray);
        m_out.Write(nrbf::SingleRank);
        m_out.Write(m_count);
        m_out.Write(nrbf::ClassBinaryType);
        m_out.WriteText(m_type.Name);
        m_out.Write(LibraryId);
        for (std::int32_t index = 0; index < m_count; ++index)
            Begin(nrbf::MemberReference, FirstRecordId + index);
    }

    // The check comes before any byte of the record, and a misfit throws out of the constructor,
    // so no partial stream reaches the caller.
    void WriteRecord(std::int32_t id, const NrbfRecord& record) {
        if (!Fits(record, m_type))
            throw std::invalid_argument("A record does not have the members of " + m_type.Name);

        if (id == FirstRecordId) {
            Begin(nrbf::ClassWithMembersAndTypes, id);
            WriteClass();
        } else {
            Begin(nrbf::ClassWithId, id);
            m_out.Write(FirstRecordId);
        }
        for (const NrbfValue& value : record)
            std::visit([this](const auto& held) { WriteValue(held); }, value);
    }

    void WriteClass() {
        m_out.WriteText(m_type.Name);
        m_out.Write(static_cast<std::int32_t>(m_type.Members.size()));
        for (const NrbfMember& member : m_type.Members)
            m_out.WriteText(member.Name);
        for (const NrbfMember& member : m_type.Members)
            m_out.Write(nrbf::BinaryTypeOf(member.Type));
        for (const NrbfMember& member : m_type.Members) {
            if (member.Type != NrbfType::String)
                m_out.Write(nrbf::PrimitiveOf(member.Type));
        }
        m_out.Write(LibraryId);
    }

    // The held type selects the overload and, for numbers, the type passed to Write, so it has to
    // match the one that WriteClass declared.
    void WriteValue(std::integral auto number) { m_out.Write(number); }

    void WriteValue(const std::string& text) {
        Begin(nrbf::ObjectString, m_nextStringId++);
        m_out.WriteText(text);
    }

    const NrbfClass& m_type;
    std::int32_t m_count;
    // Initialized from m_count, so it must stay declared after it.
    std::int32_t m_nextStringId;
    ByteWriter m_out;
};

}  // namespace

std::string WriteNrbfArray(const NrbfClass& type, std::span<const NrbfRecord> records) {
    // The result is copied out before the temporary writer, which owns the bytes, is destroyed.
    return NrbfWriter(type, records).Bytes();
}

}  // namespace hg

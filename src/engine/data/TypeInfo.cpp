/*
 * Applies a type's declared members to an object, and goes up the chain of bases for inherited
 * ones. Each step up passes the object through `m_upcast`, since a base part may lie at another
 * address than the whole. `Member` supplies the defaults: an action that a kind does not override
 * throws, except copying, which does nothing.
 */
#include "engine/data/TypeInfo.h"

#include <fmt/core.h>

namespace hg {
namespace {

// Operations are covered at no level of detail, so a record can neither call nor contain one.
bool IsCovered(const Member& member, Detail detail) {
    return member.GetKind() == Member::Kind::Field ||
           (member.GetKind() == Member::Kind::State && detail == Detail::FieldsAndState);
}

}  // namespace

void Member::Read(void*, const Data&, const ReadContext&) const {
    throw DataError("it cannot be set");
}

Data Member::Write(const void*, Detail) const {
    throw DataError("it has no value to read");
}

void Member::Copy(void*, const void*, const CopyContext&) const {}

void Member::Assign(void*, const void*) const {
    throw DataError("it cannot be set");
}

std::shared_ptr<const BoxedValue> Member::Box(const Data&, const ReadContext&) const {
    throw DataError("it takes no value from data");
}

int TypeInfo::Priority() const {
    // An explicit 0 still overrides the base's priority, which is why the value is optional.
    return m_priority.value_or(m_base ? m_base->Priority() : 0);
}

BoundMember TypeInfo::Find(void* object, std::string_view name) const {
    for (const auto& member : m_members) {
        if (member->Name() == name)
            return {member.get(), object};
    }
    // The owner returned is the base part that declares the member, not `object`.
    return m_base ? m_base->Find(m_upcast(object), name) : BoundMember();
}

void TypeInfo::Read(void* object, const Data& record, const ReadContext& context) const {
    for (const DataEntry& entry : record.AsRecord())
        ReadEntry(object, entry, context);
}

void TypeInfo::ReadEntry(void* object, const DataEntry& entry, const ReadContext& context) const {
    InField(entry.Key, [&] {
        const BoundMember member = Find(object, entry.Key);
        // `Find` stops at the first match, so an operation hides a base's field of the same name
        // and the entry is refused.
        if (!member || !IsCovered(*member.What, context.Allowed))
            throw DataError(fmt::format("{} has no such field", m_name));
        member.What->Read(member.Owner, entry.Value, context);
    });
}

Data TypeInfo::Write(const void* object, Detail detail) const {
    Data record = m_base ? m_base->Write(AsBase(object), detail) : Data(Data::Record());
    for (const auto& member : m_members) {
        if (IsCovered(*member, detail))
            record.Set(member->Name(), member->Write(object, detail));
    }
    return record;
}

void TypeInfo::Copy(void* to, const void* from, const CopyContext& context) const {
    // Inherited fields go first, so this type's setters run on an object whose base is already
    // copied.
    if (m_base)
        m_base->Copy(m_upcast(to), AsBase(from), context);
    for (const auto& member : m_members) {
        if (member->GetKind() == Member::Kind::Field)
            member->Copy(to, from, context);
    }
}

void TypeInfo::SetBase(const TypeInfo& base, Upcast upcast) {
    // Only the address is kept, so `base` must outlive this object, as the statics in `TypeOf` do.
    // Both pointers are set together because `m_upcast` is called wherever `m_base` is not null.
    m_base = &base;
    m_upcast = upcast;
}

}  // namespace hg

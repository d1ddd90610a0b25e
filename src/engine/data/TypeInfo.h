#pragma once

#include "engine/data/Context.h"
#include "engine/data/Data.h"

#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace hg {

/// A value of a type known only at run time: the fixed argument of a scene hook's call.
class BoxedValue {
public:
    virtual ~BoxedValue() = default;
    virtual const void* Address() const = 0;
    virtual Data Write() const = 0;
    virtual std::shared_ptr<const BoxedValue> Copy(const CopyContext& context) const = 0;
};

/// One declared field, piece of state or operation. `owner` always points at the declaring type.
class Member {
public:
    enum class Kind { Field, State, Operation };

    /// `valueType` is that of the value or of the operation's argument; void for an operation without one.
    Member(std::string_view name, Kind kind, const std::type_info& valueType)
        : m_name(name), m_kind(kind), m_valueType(valueType) {}
    virtual ~Member() = default;

    std::string_view Name() const { return m_name; }
    Kind GetKind() const { return m_kind; }
    const std::type_info& ValueType() const { return m_valueType; }

    // What a kind of member cannot do is a `DataError`.

    /// Sets the value from data, or calls the operation with it.
    virtual void Read(void* owner, const Data& data, const ReadContext& context) const;
    virtual Data Write(const void* owner, Detail detail) const;
    virtual void Copy(void* to, const void* from, const CopyContext& context) const;

    /// Sets the value to, or calls the operation with, an object of `ValueType()`.
    virtual void Assign(void* owner, const void* value) const;
    virtual bool CanAssign() const { return false; }

    /// Reads a value fit for `Assign`.
    virtual std::shared_ptr<const BoxedValue> Box(const Data& data, const ReadContext& context) const;

private:
    std::string_view m_name;
    Kind m_kind;
    const std::type_info& m_valueType;
};

/// A member together with the object that it belongs to. It is only as durable as that object.
struct BoundMember {
    const Member* What = nullptr;
    void* Owner = nullptr;

    explicit operator bool() const { return What != nullptr; }
};

/// All that a type's `Describe` declared. `object` always points at an object of exactly this type.
class TypeInfo {
public:
    using Upcast = void* (*)(void* object);

    explicit TypeInfo(std::string_view name) : m_name(name) {}

    std::string_view Name() const { return m_name; }

    /// Whether this type or one of its described bases has that name.
    bool IsA(std::string_view name) const { return name == m_name || (m_base && m_base->IsA(name)); }

    /// Lower priorities get each life-cycle call first. Inherited from the base; 0 by default.
    int Priority() const;

    /// Looks among the type's own members, then its base's.
    BoundMember Find(void* object, std::string_view name) const;

    /// Sets the fields that the record names, in its order. An unknown name is a `DataError`.
    void Read(void* object, const Data& record, const ReadContext& context) const;
    void ReadEntry(void* object, const DataEntry& entry, const ReadContext& context) const;
    Data Write(const void* object, Detail detail) const;
    void Copy(void* to, const void* from, const CopyContext& context) const;

    void SetBase(const TypeInfo& base, Upcast upcast);
    void SetPriority(int priority) { m_priority = priority; }
    void Add(Member* member) { m_members.emplace_back(member); }

private:
    const void* AsBase(const void* object) const { return m_upcast(const_cast<void*>(object)); }

    std::string_view m_name;
    const TypeInfo* m_base = nullptr;
    Upcast m_upcast = nullptr;
    std::optional<int> m_priority;
    std::vector<std::unique_ptr<const Member>> m_members;
};

}  // namespace hg

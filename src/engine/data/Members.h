/*
 * Implements the kinds of member as templates that remember how to reach a value, by member
 * pointer or accessors, and leave its conversion to `Codec<V>`. Owners and values arrive as
 * `void*` and are cast back to the types that the template was made with, so they must point at
 * exactly those. A box holds a value read from data ahead of time, and its address is what
 * `Assign` expects.
 */
#pragma once

#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"

#include <functional>
#include <type_traits>

/// The kinds of `Member` behind the declarations of `Type<T>`.
namespace hg::detail {

// Owns one `V` behind an interface that does not name the type. `From` and `Copy` fill a new box
// before they hand it out as const, so it can be shared.
template <class V>
class Box final : public BoxedValue {
public:
    static std::shared_ptr<const BoxedValue> From(const Data& data, const ReadContext& context) {
        const auto box = std::make_shared<Box>();
        Codec<V>::Read(box->m_value, data, context);
        return box;
    }

    const void* Address() const override { return &m_value; }
    Data Write() const override { return Codec<V>::Write(m_value, Detail::Fields); }

    std::shared_ptr<const BoxedValue> Copy(const CopyContext& context) const override {
        const auto box = std::make_shared<Box>();
        Codec<V>::Copy(box->m_value, m_value, context);
        return box;
    }

private:
    V m_value{};
};

/// Whether a value can be made from data alone, and then be handed to a member.
template <class V>
concept Boxable = HasCodec<V> && std::is_default_constructible_v<V> && std::is_copy_assignable_v<V>;

/// A member that takes a `V`, or nothing when `V` is void.
template <class V>
class MemberTaking : public Member {
public:
    MemberTaking(std::string_view name, Kind kind) : Member(name, kind, typeid(V)) {}

    std::shared_ptr<const BoxedValue> Box(const Data& data, const ReadContext& context) const override {
        // Decided at compile time, because a box of void, for one, could not be compiled. Such
        // types get the base's version, which throws. Plain `Box` would name this method, hence
        // `detail::`.
        if constexpr (Boxable<V>)
            return detail::Box<V>::From(data, context);
        else
            return Member::Box(data, context);
    }
};

template <class T, class V>
class Variable final : public MemberTaking<V> {
public:
    Variable(std::string_view name, Member::Kind kind, V T::* variable)
        : MemberTaking<V>(name, kind), m_variable(variable) {}

    void Read(void* owner, const Data& data, const ReadContext& context) const override {
        // The codec works on the variable itself, so it sees the current value and there is no
        // setter to tell of the change.
        Codec<V>::Read(In(owner), data, context);
    }
    Data Write(const void* owner, Detail detail) const override { return Codec<V>::Write(In(owner), detail); }

    void Copy(void* to, const void* from, const CopyContext& context) const override {
        Codec<V>::Copy(In(to), In(from), context);
    }

    // Agrees with the branch taken in `Assign`. A type that cannot be boxed may still be read,
    // written and copied by its codec.
    bool CanAssign() const override { return Boxable<V>; }

    void Assign(void* owner, const void* value) const override {
        if constexpr (Boxable<V>)
            In(owner) = *static_cast<const V*>(value);
        else
            Member::Assign(owner, value);
    }

private:
    // The cast is to `T` even when the variable comes from a base of `T`, so `owner` must be the
    // address of the `T` itself.
    V& In(void* owner) const { return static_cast<T*>(owner)->*m_variable; }
    const V& In(const void* owner) const { return static_cast<const T*>(owner)->*m_variable; }

    V T::* m_variable;
};

// A getter that returns `const std::string&` gives `std::string`. A pointer to a data member works
// as well, since it can be invoked on an object.
template <class T, class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

// Only `Write` is overridden, so an attempt to set it meets the throwing defaults of `Member`, and
// a copy passes over it.
template <class T, class Getter>
class Reading final : public Member {
public:
    Reading(std::string_view name, Getter get) : Member(name, Kind::State, typeid(ValueOf<T, Getter>)), m_get(get) {}

    Data Write(const void* owner, Detail detail) const override {
        return Codec<ValueOf<T, Getter>>::Write(std::invoke(m_get, *static_cast<const T*>(owner)), detail);
    }

private:
    Getter m_get;
};

template <class T, class Getter, class Setter, class V = ValueOf<T, Getter>>
class Property final : public MemberTaking<V> {
public:
    Property(std::string_view name, Member::Kind kind, Getter get, Setter set)
        : MemberTaking<V>(name, kind), m_get(get), m_set(set) {}

    void Read(void* owner, const Data& data, const ReadContext& context) const override {
        // Starts from the current value, so that parts the codec leaves alone go back unchanged.
        // The setter runs once, after the codec has succeeded; if that throws, the owner is not
        // touched.
        V value = Get(owner);
        Codec<V>::Read(value, data, context);
        Assign(owner, &value);
    }

    Data Write(const void* owner, Detail detail) const override { return Codec<V>::Write(Get(owner), detail); }

    void Copy(void* to, const void* from, const CopyContext& context) const override {
        // Unlike `Read`, this starts from a default value. The target's setter is called here too,
        // with whatever effects it has.
        V value{};
        Codec<V>::Copy(value, Get(from), context);
        Assign(to, &value);
    }

    bool CanAssign() const override { return true; }

    void Assign(void* owner, const void* value) const override {
        std::invoke(m_set, *static_cast<T*>(owner), *static_cast<const V*>(value));
    }

private:
    V Get(const void* owner) const { return std::invoke(m_get, *static_cast<const T*>(owner)); }

    Getter m_get;
    Setter m_set;
};

template <class T, class Method, class V>
class Operation final : public MemberTaking<V> {
public:
    Operation(std::string_view name, Method method)
        : MemberTaking<V>(name, Member::Kind::Operation), m_method(method) {}

    // Reading an operation calls it. Without an argument it takes only null, since `Box` throws
    // for void. Otherwise the box is a temporary that lives until the call returns, so a method
    // that takes a reference must not keep it.
    void Read(void* owner, const Data& data, const ReadContext& context) const override {
        if (std::is_void_v<V> && data.IsNull())
            Assign(owner, nullptr);
        else
            Assign(owner, this->Box(data, context)->Address());
    }

    bool CanAssign() const override { return true; }

    // The method's result is dropped. When `V` is void, `value` is ignored and may be null.
    void Assign(void* owner, [[maybe_unused]] const void* value) const override {
        if constexpr (std::is_void_v<V>)
            static_cast<void>(std::invoke(m_method, *static_cast<T*>(owner)));
        else
            static_cast<void>(std::invoke(m_method, *static_cast<T*>(owner), *static_cast<const V*>(value)));
    }

private:
    Method m_method;
};

// Never defined: they only name the argument of a member function.
template <class R, class C>
void ArgumentOf(R (C::*)());
template <class R, class C>
void ArgumentOf(R (C::*)() const);
// A parameter of `const std::string&` gives `std::string`, which a box can hold. A method with two
// parameters matches none of these overloads and does not compile.
template <class R, class C, class A>
std::remove_cvref_t<A> ArgumentOf(R (C::*)(A));
template <class R, class C, class A>
std::remove_cvref_t<A> ArgumentOf(R (C::*)(A) const);

}  // namespace hg::detail

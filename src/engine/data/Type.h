#pragma once

#include "engine/data/Codec.h"
#include "engine/data/Members.h"
#include "engine/data/TypeInfo.h"

namespace hg {

/// What a component, a record or an asset shows to data. Loading, copying, scene hooks and the driver
/// all come from these declarations:
///
///     void Lamp::Describe(Type<Lamp>& type) {
///         type.Base<Switchable>();
///         type.Field("Flicker", &Lamp::m_flicker);
///         type.State("IsLit", &Lamp::IsLit);
///         type.Operation("Smash", &Lamp::Smash);
///     }
///
/// Only .cpp files need this header. A class without a `Describe` of its own has its base's.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Takes over the declarations of a base class. `Component` itself need not be named.
    template <class B>
    void Base() {
        m_info.SetBase(TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
    }

    /// Components of a lower priority get each life-cycle call first. The default is 0.
    void Priority(int priority) { m_info.SetPriority(priority); }

    /// A setting: data may set it, and a copy takes it over.
    template <class V, class C>
    void Field(std::string_view name, V C::* variable) {
        m_info.Add(new detail::Variable<T, V>(name, Member::Kind::Field, variable));
    }

    /// A setting behind accessors. The setter is also called while the object is being built, before `OnCreate`.
    template <class Getter, class Setter>
    void Field(std::string_view name, Getter get, Setter set) {
        m_info.Add(new detail::Property<T, Getter, Setter>(name, Member::Kind::Field, get, set));
    }

    /// Run-time state, as a variable or a getter: it can be inspected, but is neither loaded nor copied.
    template <class Source>
    void State(std::string_view name, Source source) {
        if constexpr (std::is_member_object_pointer_v<Source>)
            m_info.Add(new detail::Variable<T, detail::ValueOf<T, Source>>(name, Member::Kind::State, source));
        else
            m_info.Add(new detail::Reading<T, Source>(name, source));
    }

    /// Run-time state that hooks and animations may also set.
    template <class Getter, class Setter>
    void State(std::string_view name, Getter get, Setter set) {
        m_info.Add(new detail::Property<T, Getter, Setter>(name, Member::Kind::State, get, set));
    }

    /// A member function of at most one argument that hooks and animation events may call.
    template <class Method>
    void Operation(std::string_view name, Method method) {
        m_info.Add(new detail::Operation<T, Method, decltype(detail::ArgumentOf(method))>(name, method));
    }

private:
    TypeInfo& m_info;
};

class Component;

namespace detail {

template <class B>
B* DescriberOf(void (*)(Type<B>&));

template <class T>
TypeInfo BuildTypeInfo() {
    using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;
    TypeInfo info(TypeName<T>());
    Type<T> type(info);
    if constexpr (!std::is_same_v<Describer, T>) {
        type.template Base<Describer>();
    } else {
        if constexpr (std::is_convertible_v<T*, Component*> && !std::is_same_v<T, Component>)
            type.template Base<Component>();
        T::Describe(type);
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::BuildTypeInfo<T>();
    return info;
}

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/base/Rotation.h"
#include "engine/base/Vector.h"
#include "engine/data/Context.h"
#include "engine/data/EnumType.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeInfo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hg {

// `Codec<T>` has three static functions:
//
//     void Read(T& value, const Data& data, const ReadContext& context);   // throws DataError
//     Data Write(const T& value, Detail detail);
//     void Copy(T& to, const T& from, const CopyContext& context);
//
// A record gets one from its `Describe`. A plain value gets one from a pair of `FromData` and `ToData` functions.

void FromData(bool& value, const Data& data);
void FromData(int& value, const Data& data);
void FromData(std::int64_t& value, const Data& data);
void FromData(float& value, const Data& data);
void FromData(std::string& value, const Data& data);
void FromData(Vector2& value, const Data& data);
void FromData(Vector3& value, const Data& data);
void FromData(Vector4& value, const Data& data);
void FromData(Quaternion& value, const Data& data);
void FromData(Color& value, const Data& data);
void FromData(Curve& value, const Data& data);
void FromData(Data& value, const Data& data);

/// For the values that `Data` holds as they are.
Data ToData(const Data& value);
Data ToData(const Vector2& value);
Data ToData(const Vector3& value);
Data ToData(const Vector4& value);
Data ToData(const Quaternion& value);
Data ToData(const Color& value);
Data ToData(const Curve& value);

template <class T>
concept PlainValue = requires(T& value, const Data& data) { FromData(value, data); };

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
concept HasCodec = requires { sizeof(Codec<T>); };

/// Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext&) { FromData(value, data); }
    static Data Write(const T& value, Detail) { return ToData(value); }
    static void Copy(T& to, const T& from, const CopyContext&) { to = from; }
};

template <class T>
    requires(Described<T> && !PlainValue<T>)
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context) {
        TypeOf<T>().Read(&value, data, context);
    }
    static Data Write(const T& value, Detail detail) { return TypeOf<T>().Write(&value, detail); }
    static void Copy(T& to, const T& from, const CopyContext& context) { TypeOf<T>().Copy(&to, &from, context); }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Data& data, const ReadContext&) {
        value = static_cast<E>(EnumType<E>::Instance().Read(data));
    }
    static Data Write(E value, Detail) { return EnumType<E>::Instance().Write(static_cast<std::int64_t>(value)); }
    static void Copy(E& to, E from, const CopyContext&) { to = from; }
};

/// A list in data replaces the whole list.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, const ReadContext& context) {
        list.clear();
        for (const Data& each : data.AsList()) {
            T element{};
            InElement(list.size(), [&] { Codec<T>::Read(element, each, context); });
            list.push_back(std::move(element));
        }
    }

    static Data Write(const std::vector<T>& list, Detail detail) {
        Data::List data;
        for (const T& element : list)
            data.push_back(Codec<T>::Write(element, detail));
        return data;
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyContext& context) {
        to.clear();
        for (const T& original : from) {
            T element{};
            Codec<T>::Copy(element, original, context);
            to.push_back(std::move(element));
        }
    }
};

/// A record with keys of the author's choosing. Entries in data are laid over those already there.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Data& data, const ReadContext& context) {
        for (const DataEntry& entry : data.AsRecord())
            InField(entry.Key, [&] { Codec<T>::Read(map[entry.Key], entry.Value, context); });
    }

    static Data Write(const Map& map, Detail detail) {
        Data::Record data;
        for (const auto& [key, value] : map)
            data.push_back({key, Codec<T>::Write(value, detail)});
        return data;
    }

    static void Copy(Map& to, const Map& from, const CopyContext& context) {
        to.clear();
        for (const auto& [key, value] : from)
            Codec<T>::Copy(to[key], value, context);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        if (data.IsNull())
            value.reset();
        else
            Codec<T>::Read(value ? *value : value.emplace(), data, context);
    }

    static Data Write(const std::optional<T>& value, Detail detail) {
        return value ? Codec<T>::Write(*value, detail) : Data();
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyContext& context) {
        if (from)
            Codec<T>::Copy(to.emplace(), *from, context);
        else
            to.reset();
    }
};

template <class T>
ReferenceKind KindOf() {
    return {TypeName<T>(), [](const Tracked& target) { return dynamic_cast<const T*>(&target) != nullptr; }};
}

/// Throws a `DataError` when the context has no resolver.
Tracked& ResolveReference(std::string_view address, const ReferenceKind& kind, const ReadContext& context);

/// An asset is written as its path, an object or a component as its address, and nothing as null.
/// `T` must be complete wherever such a field is declared.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Data& data, const ReadContext& context) {
        if (data.IsNull())
            ref = nullptr;
        else if constexpr (std::derived_from<T, Asset>)
            ref = Resources::Load<std::remove_const_t<T>>(data.AsText());
        else
            ref = dynamic_cast<T*>(&ResolveReference(data.AsText(), KindOf<T>(), context));
    }

    static Data Write(const Ref<T>& ref, Detail) { return ref ? Data(ref.GetHandle().Target()->Location()) : Data(); }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyContext& context) {
        Tracked* copy = context.CopyOf(from.GetHandle().Target());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

}  // namespace hg

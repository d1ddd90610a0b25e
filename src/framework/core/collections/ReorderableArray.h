/*
 * Wraps a vector behind int indexes that are checked on use, and stores it in data exactly as the
 * bare vector would be. Element access relies on the vector's own check, while inserting and
 * removing go through PlaceOf, which turns an index into an iterator or throws. List() hands out
 * the vector itself, and the codec at the end reads, writes and copies through it. The aliases
 * name the lists for the common element types.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Rotation.h"
#include "engine/data/Context.h"
#include "engine/data/Data.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace hg {

/// A list whose order is set in data. Every index is checked, and a bad one throws.
template <class T>
class ReorderableArray {
public:
    ReorderableArray() = default;
    // Makes `length` default-valued items. A negative length turns into a huge size in the cast,
    // and the vector throws.
    explicit ReorderableArray(int length) : m_List(static_cast<std::size_t>(length)) {}

    std::vector<T>& List() { return m_List; }
    const std::vector<T>& List() const { return m_List; }

    // A negative index becomes a huge one in the cast, so at() refuses it too. The return type
    // must stay decltype(auto): a vector of bool returns a proxy object, which a plain T& could
    // not bind to.
    decltype(auto) operator[](int index) { return m_List.at(static_cast<std::size_t>(index)); }
    decltype(auto) operator[](int index) const { return m_List.at(static_cast<std::size_t>(index)); }

    int Count() const { return static_cast<int>(m_List.size()); }
    int Length() const { return Count(); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(T item) { m_List.push_back(std::move(item)); }
    // The index may equal Count(), which appends.
    void Insert(int index, T item) { m_List.insert(PlaceOf(index, Count()), std::move(item)); }
    // The last index allowed is Count() - 1. On an empty list that is -1, so whatever index is
    // given throws.
    void RemoveAt(int index) { m_List.erase(PlaceOf(index, Count() - 1)); }
    void Clear() { m_List.clear(); }

    /// Takes out the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    // The target is not grown: 3 items copied from index 2 on need a target of at least 5. If it
    // is shorter, this throws after the items that fit have already been written.
    void CopyTo(std::vector<T>& target, int firstIndex) const {
        for (const T& item : m_List)
            target.at(static_cast<std::size_t>(firstIndex++)) = item;
    }

    ReorderableArray Clone() const { return *this; }
    std::vector<T> ToArray() const { return m_List; }

    auto begin() const { return m_List.begin(); }
    auto end() const { return m_List.end(); }

private:
    // Gives a const iterator, which the vector's insert and erase both accept, so one const method
    // serves the two.
    auto PlaceOf(int index, int lastAllowed) const {
        if (index < 0 || index > lastAllowed)
            throw std::out_of_range("the index " + std::to_string(index) + " is outside the list");
        return begin() + index;
    }

    std::vector<T> m_List;
};

/// A plain list in data.
template <class T>
struct Codec<ReorderableArray<T>> {
    using Array = ReorderableArray<T>;
    using Plain = Codec<std::vector<T>>;

    static void Read(Array& array, const Data& data, const ReadContext& context) {
        Plain::Read(array.List(), data, context);
    }
    static Data Write(const Array& array, Detail detail) { return Plain::Write(array.List(), detail); }
    static void Copy(Array& to, const Array& from, const CopyContext& context) {
        Plain::Copy(to.List(), from.List(), context);
    }
};

// Declarations are enough here, since the aliases below only name these types.
class AudioClip;
class Element;
class ParticleSystem;
class PoolableObject;
class Texture;
class Transform;

using BooleanList = ReorderableArray<bool>;
using IntegerList = ReorderableArray<int>;
using FloatList = ReorderableArray<float>;
using StringList = ReorderableArray<std::string>;
using Vector2List = ReorderableArray<Vector2>;
using Vector3List = ReorderableArray<Vector3>;
using QuaternionList = ReorderableArray<Quaternion>;
using TransformList = ReorderableArray<Ref<Transform>>;
using ElementList = ReorderableArray<Ref<Element>>;  ///< Rectangles of the interface.
using TextureList = ReorderableArray<Ref<Texture>>;
using SoundClipList = ReorderableArray<Ref<AudioClip>>;
using ParticleSystemList = ReorderableArray<Ref<ParticleSystem>>;
using PooledObjectList = ReorderableArray<Ref<PoolableObject>>;

}  // namespace hg

#pragma once

#include "engine/base/Ref.h"
#include "framework/core/collections/ReorderableArray.h"
#include "framework/core/events/Message.h"

#include <string>

namespace hg {

/// The named numbers that an item carries, such as "Ammo" and "FireMode".
namespace ItemProperty {

/// Declares a property's name in the item database.
class Definition {
public:
    static void Describe(Type<Definition>& type);

    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

class Float {
public:
    static void Describe(Type<Float>& type);

    Float() = default;
    Float(float current, float defaultValue) : m_Current(current), m_Default(defaultValue) {}

    float Current() const { return m_Current; }
    void SetCurrent(float current) { m_Current = current; }
    float Default() const { return m_Default; }

    /// Not finite when the default is 0.
    float Ratio() const { return m_Current / m_Default; }
    std::string ToString() const;

private:
    float m_Current = 0.0f;
    float m_Default = 0.0f;
};

/// One property of one item.
class Value final : public Tracked {
public:
    static void Describe(Type<Value>& type);

    Value() = default;
    Value(std::string name, Float value) : m_Name(std::move(name)), m_Float(value) {}

    const std::string& Name() const { return m_Name; }
    Float Val() const { return m_Float; }

    /// The same name and numbers, without the listeners.
    Value GetClone() const { return {m_Name, m_Float}; }

    // Both send `Changed`, even when nothing changed.
    void SetValue(Float value);
    void AdjustValue(float adjustment, float min, float max);

    Message<Ref<Value>> Changed;

private:
    std::string m_Name;
    Float m_Float;
};

}  // namespace ItemProperty

using ItemPropertyList = ReorderableArray<ItemProperty::Value>;

}  // namespace hg

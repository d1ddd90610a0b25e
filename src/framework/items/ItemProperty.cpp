/*
 * Describes the item property types to the type system and routes changes of a value through
 * SetValue, which stores the new number before telling the listeners.
 */
#include "framework/items/ItemProperty.h"

#include "engine/base/Scalar.h"
#include "engine/data/Type.h"

#include <fmt/core.h>

namespace hg::ItemProperty {

void Definition::Describe(Type<Definition>& type) {
    type.Field("m_Name", &Definition::m_Name);
}

void Float::Describe(Type<Float>& type) {
    type.Field("m_Current", &Float::m_Current);
    type.Field("m_Default", &Float::m_Default);
}

std::string Float::ToString() const {
    return fmt::format("{}", m_Current);
}

void Value::Describe(Type<Value>& type) {
    type.Field("m_Name", &Value::m_Name);
    type.Field("m_Float", &Value::m_Float);
}

void Value::SetValue(Float value) {
    m_Float = value;
    Changed.Send(this);
}

// The default is carried over unchanged. With a current value of 28, an adjustment of 5 and limits
// of 0 and 30, the result is 30.
void Value::AdjustValue(float adjustment, float min, float max) {
    SetValue({Clamp(m_Float.Current() + adjustment, min, max), m_Float.Default()});
}

}  // namespace hg::ItemProperty

/*
 * Lists a material's fields by name for its type description, and makes renamed copies. Values
 * that have no field of their own live in one map, which the description covers as a single field.
 */
#include "engine/model/Material.h"

#include "engine/data/Type.h"

namespace hg {

void Material::Describe(Type<Material>& type) {
    type.Field("Shader", &Material::Shader);
    type.Field("Color", &Material::Color);
    type.Field("MainTexture", &Material::MainTexture);
    type.Field("NormalMap", &Material::NormalMap);
    type.Field("EmissionMap", &Material::EmissionMap);
    type.Field("Emission", &Material::Emission);
    type.Field("EmissionStrength", &Material::EmissionStrength);
    type.Field("Tiling", &Material::Tiling);
    type.Field("Roughness", &Material::Roughness);
    type.Field("Metallic", &Material::Metallic);
    type.Field("Alpha", &Material::Alpha);
    type.Field("Cutoff", &Material::Cutoff);
    type.Field("IsDoubleSided", &Material::IsDoubleSided);
    type.Field("Floats", &Material::m_floats);
}

// The copy has its own map of floats, so SetFloat on it leaves the original alone.
std::unique_ptr<Material> Material::Clone(std::string name) const {
    auto clone = std::make_unique<Material>(*this);
    clone->Rename(std::move(name));
    return clone;
}

float Material::GetFloat(std::string_view name) const {
    const auto found = m_floats.find(name);
    return found == m_floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    // The map can look up a view directly, so a string is built only for a name that is new.
    if (const auto found = m_floats.find(name); found != m_floats.end())
        found->second = value;
    else
        m_floats.emplace(name, value);
}

}  // namespace hg

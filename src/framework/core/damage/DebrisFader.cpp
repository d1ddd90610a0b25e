/*
 * Fades a whole group of pieces through one material. On creation every mesh renderer below the
 * object is given the same private clone, so a single opacity written each frame fades them all.
 * StartFading sets the end time, and OnFrame follows the curve until then and destroys the object.
 */
#include "framework/core/damage/DebrisFader.h"

#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace hg {

void DebrisFader::Describe(Type<DebrisFader>& type) {
    type.Field("m_StartAutomatically", &DebrisFader::m_StartAutomatically);
    type.Field("m_FadeDuration", &DebrisFader::m_FadeDuration);
    type.Field("m_FadeMaterial", &DebrisFader::m_FadeMaterial);
    type.Field("m_FadeCurve", &DebrisFader::m_FadeCurve);
    type.State("IsFading", &DebrisFader::IsFading);
}

// Defined here, where Material is a complete type, because the unique_ptr member has to be able to
// delete it.
DebrisFader::DebrisFader() = default;
DebrisFader::~DebrisFader() = default;

void DebrisFader::OnCreate() {
    m_Renderers = Object().GetAllInChildren<MeshRenderer>(Inactive::Include);
    if (m_Renderers.empty() || !m_FadeMaterial)
        return;
    // Cloned so that changing the opacity does not touch m_FadeMaterial, which other objects may
    // use as well.
    m_OwnedMaterial = m_FadeMaterial->Clone(std::string(m_FadeMaterial->Name()) + " - Clone");
    m_SharedMaterial = m_OwnedMaterial.get();
    for (const Ref<MeshRenderer>& renderer : m_Renderers)
        renderer->SetMaterial(m_SharedMaterial);
}

void DebrisFader::OnStart() {
    if (m_StartAutomatically)
        StartFading();
}

void DebrisFader::StartFading() {
    m_StartedFading = true;
    // Calling this again during a fade starts the full duration over.
    m_DestroyTime = Time::Now() + m_FadeDuration;
}

void DebrisFader::OnFrame() {
    if (!m_StartedFading)
        return;
    const float now = Time::Now();
    // With no renderers there is nothing to show, so the object goes without waiting for the end
    // time.
    if (m_Renderers.empty() || now >= m_DestroyTime) {
        Object().Destroy();
        return;
    }
    if (m_SharedMaterial) {
        // With a duration of 10 and 4 seconds left, this is 1 - 4 / 10 = 0.6.
        const float done = m_FadeDuration > 0.0f ? 1.0f - (m_DestroyTime - now) / m_FadeDuration : 1.0f;
        m_SharedMaterial->Color.A = m_FadeCurve.Evaluate(done);
    }
}

}  // namespace hg

/*
 * Holds two small scene components: one goes through its list of objects on start and sets each
 * inactive, the other passes an address on to Application to be opened.
 */
#include "framework/core/behaviours/SceneActions.h"

#include "engine/data/Type.h"
#include "engine/host/Application.h"

namespace hg {

void DisableAtStart::Describe(Type<DisableAtStart>& type) {
    type.Field("m_Objects", &DisableAtStart::m_Objects);
}

void DisableAtStart::OnStart() {
    for (const Ref<SceneObject>& object : m_Objects)
        object->SetActive(false);
}

void ApplicationUtils::Describe(Type<ApplicationUtils>& type) {
    type.Operation("OpenURL", &ApplicationUtils::OpenURL);
}

void ApplicationUtils::OpenURL(const std::string& address) const {
    Application::OpenAddress(address);
}

}  // namespace hg

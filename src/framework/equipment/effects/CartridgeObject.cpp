/*
 * Shows or hides the parts of one cartridge on request: its bullet, its whole object, or its own
 * mesh in exchange for an alternative one. OnStart prepares that exchange by hiding the
 * alternative and taking the renderer that ChangeCartridgeMesh later turns on and off.
 */
#include "framework/equipment/effects/CartridgeObject.h"

#include "engine/data/Type.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"

namespace hg {

void CartridgeObject::Describe(Type<CartridgeObject>& type) {
    type.Field("m_Bullet", &CartridgeObject::m_Bullet);
    type.Field("m_NewCartridgeMesh", &CartridgeObject::m_NewCartridgeMesh);
    type.Operation("ChangeBulletState", &CartridgeObject::ChangeBulletState);
    type.Operation("ChangeCartridgeState", &CartridgeObject::ChangeCartridgeState);
    type.Operation("ChangeCartridgeMesh", &CartridgeObject::ChangeCartridgeMesh);
}

void CartridgeObject::OnStart() {
    if (!m_NewCartridgeMesh)
        return;
    m_NewCartridgeMesh->SetActive(false);
    m_Renderer = Object().Get<Renderer>();
}

void CartridgeObject::ChangeBulletState(bool activate) {
    if (m_Bullet)
        m_Bullet->SetActive(activate);
}

void CartridgeObject::ChangeCartridgeState(bool activate) {
    Object().SetActive(activate);
}

void CartridgeObject::ChangeCartridgeMesh(bool changeToOriginal) {
    if (!m_NewCartridgeMesh)
        return;
    // Both meshes follow the one flag in opposite directions, so with a renderer present just one
    // of them shows.
    m_NewCartridgeMesh->SetActive(!changeToOriginal);
    if (m_Renderer)
        m_Renderer->SetEnabled(changeToOriginal);
}

}  // namespace hg

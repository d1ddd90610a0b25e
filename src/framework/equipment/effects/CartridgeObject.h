#pragma once

#include "engine/scene/Component.h"

namespace hg {

class Renderer;

/// A cartridge inside a gun's model. A gun shows its loaded rounds with these: the bullet can be hidden, the whole
/// cartridge, or its mesh swapped for a spent case.
class CartridgeObject final : public Component {
public:
    static void Describe(Type<CartridgeObject>& type);

    /// Does nothing without a bullet part.
    void ChangeBulletState(bool activate);
    void ChangeCartridgeState(bool activate);

    /// True shows the cartridge's own mesh, false the alternative one. Without an alternative it does nothing.
    void ChangeCartridgeMesh(bool changeToOriginal);

private:
    void OnStart() override;

    Ref<SceneObject> m_Bullet;            ///< The bullet part, or none.
    Ref<SceneObject> m_NewCartridgeMesh;  ///< Shown in place of the cartridge's own mesh, as a spent case; or none.
    Ref<Renderer> m_Renderer;             ///< The cartridge's own mesh, taken when there is an alternative.
};

}  // namespace hg

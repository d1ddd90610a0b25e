/*
 * Declares a display that is driven by change listeners alone and so needs no work per frame.
 */
#pragma once

#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class Image;

/// The bars of health, stamina and radiation.
class PlayerVitalsGUI final : public HUD_DisplayerBehaviour {
public:
    static void Describe(Type<PlayerVitalsGUI>& type);

    void OnPostAttachment() override;

private:
    void ShowHealth(float health) const;
    void ShowStamina(float stamina) const;
    void ShowRadiation(float radiation) const;

    Ref<Image> m_HealthBar;
    Ref<Image> m_StaminaBar;
    Ref<Image> m_RadiationBar;
    // Switched on and off as a whole object, while the bars change their fill.
    Ref<SceneObject> m_RadiationSignal;
};

}  // namespace hg

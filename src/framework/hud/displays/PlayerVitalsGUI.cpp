/*
 * Turns three player values into bar fills and switches a warning sign by the radiation level.
 * Each value has one method that serves both as change listener and for the first drawing.
 */
#include "framework/hud/displays/PlayerVitalsGUI.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "framework/core/entity/Player.h"

namespace hg {
namespace {

/// Up to this the warning sign stays hidden.
constexpr float HarmlessRadiation = 1.0f;

}  // namespace

void PlayerVitalsGUI::Describe(Type<PlayerVitalsGUI>& type) {
    type.Field("m_HealthBar", &PlayerVitalsGUI::m_HealthBar);
    type.Field("m_StaminaBar", &PlayerVitalsGUI::m_StaminaBar);
    type.Field("m_RadiationBar", &PlayerVitalsGUI::m_RadiationBar);
    type.Field("m_RadiationSignal", &PlayerVitalsGUI::m_RadiationSignal);
}

void PlayerVitalsGUI::OnPostAttachment() {
    Player& player = *GetPlayer();
    player.Health.AddChangeListener({this, &PlayerVitalsGUI::ShowHealth});
    player.Stamina.AddChangeListener({this, &PlayerVitalsGUI::ShowStamina});
    player.Radiation.AddChangeListener({this, &PlayerVitalsGUI::ShowRadiation});

    // Draws the starting values, or the bars would keep their initial fill until the first change.
    ShowRadiation(player.Radiation.Get());
    ShowHealth(player.Health.Get());
    ShowStamina(player.Stamina.Get());
}

// Fill is a share of FullVital, so half of it gives 0.5.
void PlayerVitalsGUI::ShowHealth(float health) const {
    m_HealthBar->SetFillAmount(health / FullVital);
}

void PlayerVitalsGUI::ShowStamina(float stamina) const {
    m_StaminaBar->SetFillAmount(stamina / FullVital);
}

void PlayerVitalsGUI::ShowRadiation(float radiation) const {
    m_RadiationBar->SetFillAmount(radiation / FullVital);
    // The comparison is strict: a level of 1.0 keeps the sign hidden, 1.1 shows it.
    m_RadiationSignal->SetActive(radiation > HarmlessRadiation);
}

}  // namespace hg

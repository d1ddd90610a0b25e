/*
 * Picks one crosshair for the held item, keeps a copy in m_CurrentCrosshair and shows it either as
 * a single sprite or as four bars. Player events drive the switching: an item change goes through
 * CrosshairFor and SwitchTo, while running, aiming and reloading hide, show or swap the current
 * one. OnFrame then tints it and moves the bars toward the distance that the player's movement
 * asks for. Hiding works from m_CurrentCrosshair, so the old crosshair must be hidden before the
 * copy is replaced, an order that SwitchTo keeps.
 */
#include "framework/hud/crosshair/CrosshairManager.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/entity/Hitbox.h"
#include "framework/core/entity/Player.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/hud/crosshair/DynamicCrosshair.h"
#include "framework/items/SaveableItem.h"

#include <utility>

namespace hg {
namespace {

/// Shares of the way per second of the frame in which the item was used.
constexpr float PunchSpeed = 20.0f;

}  // namespace

void CrosshairManager::Describe(Type<CrosshairManager>& type) {
    type.Field("m_CanvasGroup", &CrosshairManager::m_CanvasGroup);
    type.Field("m_StaticCrosshair", &CrosshairManager::m_StaticCrosshair);
    type.Field("m_DynamicCrosshair", &CrosshairManager::m_DynamicCrosshair);
    type.Field("m_HideWhenRunning", &CrosshairManager::m_HideWhenRunning);
    type.Field("m_HideWhenReloading", &CrosshairManager::m_HideWhenReloading);
    type.Field("m_ApplyUsePunch", &CrosshairManager::m_ApplyUsePunch);
    type.Field("m_EnableDefaultCrosshair", &CrosshairManager::m_EnableDefaultCrosshair);
    type.Field("m_DefaultCrosshair", &CrosshairManager::m_DefaultCrosshair);
    type.Field("m_RunCrosshair", &CrosshairManager::m_RunCrosshair);
    type.Field("m_CustomCrosshairs", &CrosshairManager::m_CustomCrosshairs);
}

void CrosshairManager::OnPostAttachment() {
    Player& player = *GetPlayer();
    // A pause changes the whole canvas group and leaves the single crosshairs alone, so one that
    // was hidden for running or aiming is still hidden when the pause ends.
    player.Pause.AddStartListener({this, [this] { ShowGroup(false); }});
    player.Pause.AddStopListener({this, [this] { ShowGroup(true); }});
    player.EquippedItem.AddChangeListener({this, &CrosshairManager::OnItemChanged});
    player.UseOnce.AddListener({this, &CrosshairManager::OnUsed});
    player.UseContinuously.AddListener({this, &CrosshairManager::OnUsed});
    player.Run.AddStartListener({this, &CrosshairManager::OnRunStart});
    player.Run.AddStopListener({this, &CrosshairManager::OnRunStop});
    player.Aim.AddStartListener({this, &CrosshairManager::OnAimStart});
    player.Aim.AddStopListener({this, [this] { ShowCurrent(true); }});
    player.Reload.AddStartListener({this, &CrosshairManager::OnReloadChanged});
    player.Reload.AddStopListener({this, &CrosshairManager::OnReloadChanged});

    // Empty hands get their crosshair too, or the game would begin without one.
    OnItemChanged(player.EquippedItem.Get());
}

void CrosshairManager::SetActive(bool active, const CrosshairData& crosshair) const {
    if (crosshair.Type == CrosshairType::Dynamic) {
        if (m_DynamicCrosshair)
            m_DynamicCrosshair->SetActive(active);
        return;
    }
    m_StaticCrosshair->SetEnabled(active);
    if (!active)
        return;
    // Transparent until OnFrame next sets the colour, so the new sprite does not appear in the
    // tint left by the old one.
    m_StaticCrosshair->SetAlpha(0.0f);
    m_StaticCrosshair->SetSprite(crosshair.StaticCrosshair.Sprite);
    m_StaticCrosshair->GetElement().SetSize(crosshair.StaticCrosshair.Size);
}

void CrosshairManager::OnFrame() {
    if (!m_CurrentCrosshair)
        return;
    const Color color = IsOnEntity() ? m_CurrentCrosshair->OnEntityColor : m_CurrentCrosshair->NormalColor;
    if (m_CurrentCrosshair->Type == CrosshairType::Static)
        m_StaticCrosshair->SetColor(color);
    if (const DynamicCrosshairSettings* bars = CurrentBars()) {
        m_DynamicCrosshair->SetColor(color);
        FollowMovement(*bars);
    }
}

void CrosshairManager::OnItemChanged(const std::shared_ptr<SaveableItem>& item) {
    // Cleared first, or a run that ends after the item change would have OnRunStop bring back the
    // crosshair of the earlier item.
    m_showsRunCrosshair = false;
    SwitchTo(CrosshairFor(item.get()));
    ShowCurrent(true);
}

void CrosshairManager::OnUsed() const {
    const DynamicCrosshairSettings* bars = CurrentBars();
    if (!m_ApplyUsePunch || !bars)
        return;
    // With the default settings and an idle player, widest is 1.0 * 42 * 2 = 84. From a distance
    // of 42, a frame of 0.02 s covers 0.02 * 20 = 0.4 of the way and gives 58.8. FollowMovement
    // draws the bars back in the frames after.
    const float widest = MovementScale(*bars) * CROSSHAIR_UNIT_SCALE * bars->m_PunchSize;
    m_DynamicCrosshair->SetDistance(Lerp(m_DynamicCrosshair->Distance(), widest, Time::Delta() * PunchSpeed));
}

void CrosshairManager::OnRunStart() {
    if (m_HideWhenRunning) {
        ShowCurrent(false);
        return;
    }
    if (!m_RunCrosshair || !GetPlayer()->ActiveEquipmentItem.Get())
        return;
    // Kept for OnRunStop, which returns to it only when m_showsRunCrosshair is set. A run that
    // merely hid the crosshair touches neither.
    m_PreviousCrosshair = m_CurrentCrosshair;
    m_showsRunCrosshair = true;
    SwitchTo(m_RunCrosshair);
    ShowCurrent(true);
    m_StaticCrosshair->SetColor(m_RunCrosshair->NormalColor.WithAlpha(0.0f));
}

void CrosshairManager::OnRunStop() {
    if (std::exchange(m_showsRunCrosshair, false))
        SwitchTo(m_PreviousCrosshair);
    // A run that ends while the player still aims must not uncover a crosshair that aiming hides.
    if (m_CurrentCrosshair && (!GetPlayer()->Aim.Active() || m_CurrentCrosshair->ShowWhenAiming))
        ShowCurrent(true);
}

void CrosshairManager::OnAimStart() const {
    // During a run, OnRunStart has already settled what is visible, so aiming changes nothing.
    if (m_CurrentCrosshair && !m_CurrentCrosshair->ShowWhenAiming && !GetPlayer()->Run.Active())
        ShowCurrent(false);
}

void CrosshairManager::OnReloadChanged() const {
    if (m_HideWhenReloading)
        ShowCurrent(!GetPlayer()->Reload.Active());
}

void CrosshairManager::ShowGroup(bool shown) const {
    m_CanvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    m_CanvasGroup->SetBlocksInput(shown);
}

void CrosshairManager::ShowCurrent(bool shown) const {
    if (m_CurrentCrosshair)
        SetActive(shown, *m_CurrentCrosshair);
}

void CrosshairManager::SwitchTo(const std::optional<CrosshairData>& crosshair) {
    ShowCurrent(false);
    m_CurrentCrosshair = crosshair;
}

// The first entry with the item's name wins, so a later duplicate has no effect. Empty hands match
// no entry and get the default, or nothing if that is disabled.
std::optional<CrosshairData> CrosshairManager::CrosshairFor(const SaveableItem* item) const {
    for (const CrosshairData& custom : m_CustomCrosshairs) {
        if (item && custom.ItemName == item->Name())
            return custom;
    }
    return m_EnableDefaultCrosshair ? std::optional(m_DefaultCrosshair) : std::nullopt;
}

const DynamicCrosshairSettings* CrosshairManager::CurrentBars() const {
    if (!m_CurrentCrosshair || m_CurrentCrosshair->Type != CrosshairType::Dynamic || !m_DynamicCrosshair)
        return nullptr;
    // Points into m_CurrentCrosshair, so it must not be kept past the next SwitchTo.
    return &m_CurrentCrosshair->DynamicCrosshair;
}

bool CrosshairManager::IsOnEntity() const {
    const std::shared_ptr<RaycastData>& ray = GetPlayer()->RaycastData.Get();
    return ray && ray->GetCollider() && ray->GetCollider()->Object().Get<Hitbox>();
}

// The first active state decides: crouching outranks walking, walking outranks running, and a jump
// counts only when none of these is active.
float CrosshairManager::MovementScale(const DynamicCrosshairSettings& settings) const {
    const Player& player = *GetPlayer();
    if (player.Crouch.Active())
        return settings.CrouchScale;
    if (player.Walk.Active())
        return settings.WalkScale;
    if (player.Run.Active())
        return settings.RunScale;
    return player.Jump.Active() ? settings.JumpScale : settings.IdleScale;
}

// Moves at a steady rate, unlike the blend in OnUsed. With the defaults, aiming while idle gives a
// target of 1.0 * 42 * 0.5 = 21, and a frame of 0.02 s moves at most 0.02 * 42 * 3 = 2.52, so
// closing in from 42 takes nine frames.
void CrosshairManager::FollowMovement(const DynamicCrosshairSettings& settings) const {
    const float aiming = GetPlayer()->Aim.Active() ? settings.AimMultiplier : 1.0f;
    const float target = MovementScale(settings) * CROSSHAIR_UNIT_SCALE * aiming;
    const float step = Time::Delta() * CROSSHAIR_UNIT_SCALE * settings.m_MoveSpeed;
    m_DynamicCrosshair->SetDistance(MoveTowards(m_DynamicCrosshair->Distance(), target, step));
}

}  // namespace hg

/*
 * Keeps the weapon part of the heads-up display in step with the item the player holds. Attachment
 * subscribes to the player's item and fire mode changes and builds a fixed stock of cartridge
 * icons. An item change moves the ammo subscription from the old weapon to the new one and paints
 * the whole row, while later ammo changes build on the colours already there. Painting compares
 * the new count with the last one, so the last count must be stored after painting. The low ammo
 * warning recolours what painting has left, so it has to come second.
 */
#include "framework/hud/displays/WeaponPropertiesDisplayer.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/core/entity/Player.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/guns/FireMode.h"
#include "framework/items/SaveableItem.h"

namespace hg {
namespace {

using AmmoAmountDisplayer = WeaponPropertiesDisplayer::AmmoAmountDisplayer;
using FireModeDisplayer = WeaponPropertiesDisplayer::FireModeDisplayer;

constexpr float Percent = 100.0f;

}  // namespace

void FireModeDisplayer::Describe(Type<FireModeDisplayer>& type) {
    type.Field("FireModeImage", &FireModeDisplayer::FireModeImage);
    type.Field("SafetyModeSprite", &FireModeDisplayer::SafetyModeSprite);
    type.Field("SemiAutoModeSprite", &FireModeDisplayer::SemiAutoModeSprite);
    type.Field("FullAutoModeSprite", &FireModeDisplayer::FullAutoModeSprite);
    type.Field("BurstModeSprite", &FireModeDisplayer::BurstModeSprite);
}

// The number comes from HeldFireMode, which converts an item property to an integer, so it can be
// a value that no case matches.
void FireModeDisplayer::Show(int mode) const {
    switch (static_cast<FireMode>(mode)) {
    case FireMode::Safety: FireModeImage->SetSprite(SafetyModeSprite); break;
    case FireMode::SemiAuto: FireModeImage->SetSprite(SemiAutoModeSprite); break;
    case FireMode::Burst: FireModeImage->SetSprite(BurstModeSprite); break;
    case FireMode::FullAuto: FireModeImage->SetSprite(FullAutoModeSprite); break;
    default: break;
    }
}

void AmmoAmountDisplayer::BulletDisplayer::Describe(Type<BulletDisplayer>& type) {
    type.Field("CorrespondingItem", &BulletDisplayer::CorrespondingItem);
    type.Field("BulletSprite", &BulletDisplayer::BulletSprite);
    type.Field("BulletSpriteSize", &BulletDisplayer::BulletSpriteSize);
    type.Field("LayoutGroupSpacing", &BulletDisplayer::LayoutGroupSpacing);
    type.Field("XOffset", &BulletDisplayer::XOffset);
    type.Field("BulletLineWidth", &BulletDisplayer::BulletLineWidth);
}

void AmmoAmountDisplayer::Describe(Type<AmmoAmountDisplayer>& type) {
    type.Field("StorageTxt", &AmmoAmountDisplayer::StorageTxt);
    type.Field("MaxMagSize", &AmmoAmountDisplayer::MaxMagSize);
    type.Field("LowAmmoPercent", &AmmoAmountDisplayer::LowAmmoPercent);
    type.Field("BulletsLayoutGroup", &AmmoAmountDisplayer::BulletsLayoutGroup);
    type.Field("BulletImage", &AmmoAmountDisplayer::BulletImage);
    type.Field("NormalBulletColor", &AmmoAmountDisplayer::NormalBulletColor);
    type.Field("LowAmmoBulletColor", &AmmoAmountDisplayer::LowAmmoBulletColor);
    type.Field("BulletConsumedColor", &AmmoAmountDisplayer::BulletConsumedColor);
    type.Field("BulletDisplayers", &AmmoAmountDisplayer::BulletDisplayers);
    type.Field("ReloadMessage", &AmmoAmountDisplayer::ReloadMessage);
    // Registered as state, not as a field: MakeIcons fills it at run time from BulletImage.
    type.State("BulletImages", &AmmoAmountDisplayer::BulletImages);
}

// Makes all the icons in advance, since later code only switches them on or off and restyles them.
// A second call finds the list filled and adds nothing. Without a template the list stays empty,
// and the loops in Paint and WarnIfLow then have nothing to colour.
void AmmoAmountDisplayer::MakeIcons() {
    if (!BulletImage || !BulletImages.empty())
        return;
    for (int made = 0; made < MaxMagSize; ++made)
        BulletImages.push_back(Objects::Copy(*BulletImage, {.Parent = BulletsLayoutGroup->GetTransform()}));
    BulletImage->Object().SetActive(false);
}

// Fits the ready-made row to one weapon. With 30 icons and a magazine of 12, indexes 0 to 11 are
// switched on and 12 to 29 off. A magazine larger than the row switches every icon on.
void AmmoAmountDisplayer::Restyle(const BulletDisplayer& style, int magazineSize, Element& row) const {
    int index = 0;
    for (const Ref<Image>& icon : BulletImages) {
        icon->Object().SetActive(index++ < magazineSize);
        if (!icon->Object().IsActiveSelf())
            continue;
        icon->GetTransform().SetLocalScale({style.BulletSpriteSize, 0.0f});
        icon->SetSprite(style.BulletSprite);
    }

    row.SetSize({style.BulletLineWidth, row.Size().y});
    // The padding is read, changed and written back whole, so that the other margins survive.
    Margins padding = BulletsLayoutGroup->Padding();
    padding.Left = static_cast<float>(style.XOffset);
    BulletsLayoutGroup->SetPadding(padding);
    BulletsLayoutGroup->SetSpacing(style.LayoutGroupSpacing);
}

void AmmoAmountDisplayer::Paint(int first, int end, Color color) const {
    // PaintMagazine relies on the clipping at both ends. When the count falls from 31 to 30 in a
    // magazine of 30, it asks for -1 up to 0, and nothing is painted.
    for (int index = std::max(first, 0); index < end && index < std::ssize(BulletImages); ++index)
        BulletImages.at(static_cast<std::size_t>(index))->SetColor(color);
}

void AmmoAmountDisplayer::WarnIfLow(int loaded, int magazineSize) const {
    // The limit itself counts as low: 30 percent of a magazine of 30 is 9, so 9 cartridges warn
    // and 10 do not.
    const bool isLow = static_cast<float>(loaded) <= LowAmmoPercent / Percent * static_cast<float>(magazineSize);
    ReloadMessage->Object().SetActive(isLow);
    for (const Ref<Image>& icon : BulletImages) {
        // Only icons in the colour of the opposite state are changed, so spent ones keep
        // BulletConsumedColor. This works only while that colour differs from the other two.
        if (icon->GetColor() == (isLow ? NormalBulletColor : LowAmmoBulletColor))
            icon->SetColor(isLow ? LowAmmoBulletColor : NormalBulletColor);
    }
}

void WeaponPropertiesDisplayer::Describe(Type<WeaponPropertiesDisplayer>& type) {
    type.Field("m_Animator", &WeaponPropertiesDisplayer::m_Animator);
    type.Field("m_WeaponIconImg", &WeaponPropertiesDisplayer::m_WeaponIconImg);
    type.Field("m_AmmoDisplayer", &WeaponPropertiesDisplayer::m_AmmoDisplayer);
    type.Field("m_FireModeDisplayer", &WeaponPropertiesDisplayer::m_FireModeDisplayer);
    type.State("m_LastCountInMagazine", &WeaponPropertiesDisplayer::m_LastCountInMagazine);
}

void WeaponPropertiesDisplayer::OnPostAttachment() {
    // UIManager sets the player before it starts the passes, so the player can be used directly
    // here.
    Player& player = *GetPlayer();
    player.ActiveEquipmentItem.AddChangeListener({this, &WeaponPropertiesDisplayer::OnActiveEquipmentItemChanged});
    player.ChangeFireMode.AddListener({this, &WeaponPropertiesDisplayer::UpdateFireModeUI});
    m_MainEquipmentHandler = player.Object().GetInChildren<EquipmentHandler>();
    m_AmmoDisplayer.MakeIcons();
    // Without a template this reference stays empty, and ShowWeapon then skips the restyling.
    if (m_AmmoDisplayer.BulletImage)
        m_BulletsLayoutGroupRct = m_AmmoDisplayer.BulletsLayoutGroup->GetElement();
}

// The argument is ignored. The item is read from the equipment handler, the same source that
// UpdateAmmoUI and HeldFireMode use.
void WeaponPropertiesDisplayer::OnActiveEquipmentItemChanged(const Ref<EquipmentItem>&) {
    if (!m_MainEquipmentHandler)
        return;
    // The old weapon is let go first, so that its ammo no longer repaints the row and taking it up
    // again does not subscribe twice.
    if (m_shownWeapon)
        m_shownWeapon->CurrentAmmoInfo.RemoveChangeListener({this, &WeaponPropertiesDisplayer::UpdateAmmoUI});
    // Makes PaintMagazine paint the whole row during ShowWeapon. It is cleared afterwards, so that
    // later changes are compared with the last count.
    m_IsNewWeapon = true;

    const Ref<EquipmentItem> item = m_MainEquipmentHandler->CurrentItem();
    const bool usesAmmo = item && item->NeedsAmmoToUse();
    // For an item without ammo only this flag changes; the icons and the reserve keep the last
    // weapon's values.
    m_Animator->SetBool("Show", usesAmmo);
    if (!usesAmmo)
        return;
    ShowWeapon(*item);
    m_IsNewWeapon = false;
}

void WeaponPropertiesDisplayer::UpdateAmmoUI(const EquipmentItem::AmmoInfo& ammo) {
    if (!m_MainEquipmentHandler)
        return;
    // A current item is required here, which is why the subscription is made only once a weapon
    // that uses ammo is held.
    const EquipmentItem& weapon = *m_MainEquipmentHandler->CurrentItem();
    const auto [loaded, reserve] = weapon.CurrentAmmoInfo.Get();
    PaintMagazine(loaded, ammo.CurrentInMagazine, weapon.TryGetMagazineSize());
    // Has to follow PaintMagazine, which paints loaded cartridges in the normal colour even when
    // few are left.
    m_AmmoDisplayer.WarnIfLow(loaded, weapon.TryGetMagazineSize());
    m_AmmoDisplayer.StorageTxt->SetText(std::to_string(reserve));
    // Stored last, because PaintMagazine needs the previous count to tell a shot from a reload.
    m_LastCountInMagazine = loaded;
}

void WeaponPropertiesDisplayer::UpdateFireModeUI() const {
    const std::optional<int> mode = HeldFireMode();
    // Without a mode the picture turns transparent, so the previous item's mode does not linger.
    m_FireModeDisplayer.FireModeImage->SetColor(mode ? Colors::White : Colors::Clear);
    if (!mode)
        return;
    m_Animator->SetTrigger("Fire Mode Changed");
    m_FireModeDisplayer.Show(*mode);
}

void WeaponPropertiesDisplayer::UpdateIcon() const {
    const std::shared_ptr<SaveableItem>& held = m_MainEquipmentHandler->CurrentlyAttachedItem();
    // An item without an icon leaves the previous picture in place.
    if (held && held->GetData()->Icon())
        m_WeaponIconImg->SetSprite(held->GetData()->Icon());
}

void WeaponPropertiesDisplayer::ShowWeapon(EquipmentItem& weapon) {
    m_LastCountInMagazine = weapon.CurrentAmmoInfo.Get().CurrentInMagazine;
    // Painted by a direct call while m_IsNewWeapon is still set, before the subscription brings in
    // later changes.
    UpdateAmmoUI(weapon.CurrentAmmoInfo.Get());
    weapon.CurrentAmmoInfo.AddChangeListener({this, &WeaponPropertiesDisplayer::UpdateAmmoUI});
    m_shownWeapon = weapon;

    const std::shared_ptr<SaveableItem>& held = m_MainEquipmentHandler->CurrentlyAttachedItem();
    // Every style with a matching name is applied in turn, so the last of several wins. With no
    // match the row keeps its earlier look, including which icons are switched on.
    for (const AmmoAmountDisplayer::BulletDisplayer& style : m_AmmoDisplayer.BulletDisplayers) {
        if (held && style.CorrespondingItem == held->Name() && m_BulletsLayoutGroupRct)
            m_AmmoDisplayer.Restyle(style, weapon.TryGetMagazineSize(), *m_BulletsLayoutGroupRct);
    }
    m_FireModeDisplayer.FireModeImage->SetEnabled(HeldFireMode().has_value());
    UpdateFireModeUI();
    UpdateIcon();
}

// Loaded cartridges fill the end of the magazine, so the first one stands at its size minus the
// count. In a magazine of 30 with 12 loaded, icons 0 to 17 are spent and 18 to 29 loaded. After a
// shot the count is 11 and firstLoaded is 19, so icon 18 alone takes the spent colour.
void WeaponPropertiesDisplayer::PaintMagazine(int loaded, int published, int magazineSize) const {
    const AmmoAmountDisplayer& row = m_AmmoDisplayer;
    const int firstLoaded = magazineSize - published;
    if (m_IsNewWeapon) {
        // Everything is painted as spent first, which wipes out the colours left by the previous
        // weapon.
        row.Paint(0, magazineSize, row.BulletConsumedColor);
        row.Paint(magazineSize - loaded, magazineSize, row.NormalBulletColor);
    } else if (m_Animator && loaded < m_LastCountInMagazine) {
        m_Animator->SetTrigger("Ammo Consumed");
        row.Paint(firstLoaded - 1, firstLoaded, row.BulletConsumedColor);
    } else if (loaded > m_LastCountInMagazine) {
        // Icons past the magazine are painted too, which does not show where Restyle has switched
        // them off.
        row.Paint(firstLoaded, row.MaxMagSize, row.NormalBulletColor);
    }
}

// A gap anywhere on the way from the handler to the property gives an empty result, so callers
// need not check what is held.
std::optional<int> WeaponPropertiesDisplayer::HeldFireMode() const {
    if (!m_MainEquipmentHandler || !m_MainEquipmentHandler->CurrentItem())
        return std::nullopt;
    const std::shared_ptr<SaveableItem>& held = m_MainEquipmentHandler->CurrentlyAttachedItem();
    const Ref<ItemProperty::Value> mode = held ? held->GetProperty("FireMode") : nullptr;
    return mode ? std::optional(ToInt(mode->Val().Current())) : std::nullopt;
}

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "framework/equipment/item/EquipmentItem.h"
#include "framework/hud/frame/UserInterfaceBehaviour.h"

#include <optional>

namespace hg {

class Animator;
class EquipmentHandler;
class GridLayout;
class Image;
class Label;
class Sprite;

/// The held weapon: its icon, its fire mode, its magazine as a row of cartridges, and the reserve.
class WeaponPropertiesDisplayer final : public HUD_DisplayerBehaviour {
public:
    struct FireModeDisplayer {
        static void Describe(Type<FireModeDisplayer>& type);

        /// A value that is not one single mode leaves the picture as it is.
        void Show(int mode) const;

        Ref<Image> FireModeImage;
        Ref<Sprite> SafetyModeSprite;
        Ref<Sprite> SemiAutoModeSprite;
        Ref<Sprite> FullAutoModeSprite;
        Ref<Sprite> BurstModeSprite;
    };

    /// Spent cartridges stand at the start of the row and loaded ones at its end.
    struct AmmoAmountDisplayer {
        /// How one weapon's row looks.
        struct BulletDisplayer {
            static void Describe(Type<BulletDisplayer>& type);

            std::string CorrespondingItem;
            Ref<Sprite> BulletSprite;
            Vector2 BulletSpriteSize{0.0f};  ///< The icons' scale.
            Vector2 LayoutGroupSpacing{0.0f};
            int XOffset = 0;  ///< The row's left margin.
            float BulletLineWidth = 0.0f;
        };

        static void Describe(Type<AmmoAmountDisplayer>& type);

        void MakeIcons();
        void Restyle(const BulletDisplayer& style, int magazineSize, Element& row) const;

        /// From `first` up to but without `end`. Indexes outside the row are passed over.
        void Paint(int first, int end, Color color) const;
        void WarnIfLow(int loaded, int magazineSize) const;

        Ref<Label> StorageTxt;
        int MaxMagSize = 30;  ///< How many icons are made.
        float LowAmmoPercent = 30.0f;
        Ref<GridLayout> BulletsLayoutGroup;
        Ref<Image> BulletImage;  ///< What the icons are copied from.
        Color NormalBulletColor = Colors::White;
        Color LowAmmoBulletColor{1.0f, 0.0f, 0.0f};
        Color BulletConsumedColor = Colors::Black;
        std::vector<BulletDisplayer> BulletDisplayers;
        Ref<Image> ReloadMessage;
        std::vector<Ref<Image>> BulletImages;
    };

    static void Describe(Type<WeaponPropertiesDisplayer>& type);

    void OnPostAttachment() override;
    void OnActiveEquipmentItemChanged(const Ref<EquipmentItem>& item);
    void UpdateAmmoUI(const EquipmentItem::AmmoInfo& ammo);
    void UpdateFireModeUI() const;
    void UpdateIcon() const;

private:
    void ShowWeapon(EquipmentItem& weapon);
    void PaintMagazine(int loaded, int published, int magazineSize) const;

    /// Empty when the held instance has no fire mode.
    std::optional<int> HeldFireMode() const;

    Ref<Animator> m_Animator;
    Ref<Image> m_WeaponIconImg;
    AmmoAmountDisplayer m_AmmoDisplayer;
    FireModeDisplayer m_FireModeDisplayer;
    int m_LastCountInMagazine = 0;
    bool m_IsNewWeapon = false;
    Ref<EquipmentHandler> m_MainEquipmentHandler;
    Ref<Element> m_BulletsLayoutGroupRct;  ///< The row of cartridge icons, once they are made.
    Ref<EquipmentItem> m_shownWeapon;
};

}  // namespace hg

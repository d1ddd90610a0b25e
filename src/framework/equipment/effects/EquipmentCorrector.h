#pragma once

#include "engine/time/Routine.h"
#include "framework/equipment/item/EquipmentItem.h"
#include "framework/equipment/item/FPEquipmentComponent.h"

#include <string>
#include <vector>

namespace hg {

class CartridgeObject;

/// How a gun's model shows a spent cartridge.
enum class CartridgeChangeMethod { DisableBulletMesh, DisableWholeCartridge, Mixed, ChangeCartridgeMesh };
void Describe(EnumType<CartridgeChangeMethod>& type);

/// Makes a gun's model show its state on top of its clips: the slide or bolt stays back once the last cartridge has
/// gone, and the cartridges in view go spent as shots are fired and come back during a reload.
class EquipmentCorrector : public FPEquipmentComponent {
public:
    struct CartridgeCorrector {
        static void Describe(Type<CartridgeCorrector>& type);

        hg::CartridgeChangeMethod CartridgeChangeMethod = CartridgeChangeMethod::ChangeCartridgeMesh;
        bool ChangeCartridgeWhileFiring = false;  ///< One cartridge goes spent with each shot.
        float ChangeCartridgeDelay = 0.0f;        ///< Seconds after the shot.
        Ref<CartridgeObject> Cartridge;           ///< Placed on each bullet bone; without one no cartridge is shown.
        bool FakeExtraCartridges = false;         ///< Only the first cartridge is shown and looked after.
        std::vector<Vector3> BulletOffsets;  ///< One per cartridge, on its bullet bone; the rig needs as many bones.
        Vector3 BulletsRotation{0.0f};       ///< Degrees, added to every cartridge's turn.
        float CassingDelay = 0.5f;           ///< Seconds into a reload when the spent cases disappear.
        float CartridgeDelay = 1.0f;         ///< Seconds into a reload when the cartridges come back.
        float DisableAllCartridgesDelay = 0.6f;  ///< Seconds; a mixed reload short of cartridges empties them all then.
    };

    struct MovingPart {
        static void Describe(Type<MovingPart>& type);

        std::string BoneName;
        Vector3 EmptyPosition{0.0f};  ///< Metres, added to the bone's animated place while the gun is empty.
        Vector3 EmptyRotation{0.0f};  ///< Degrees, added likewise.
        Ref<Transform> MovingPartBone;
    };

    struct MovingPartsCorrector {
        static void Describe(Type<MovingPartsCorrector>& type);

        float MoveToEmptyPosDelay = 0.1f;  ///< Seconds after the last shot; a reload begun sooner prevents it.
        std::vector<MovingPart> MovingParts;
    };

    static void Describe(Type<EquipmentCorrector>& type);

    bool WeaponIsEmpty() const { return m_WeaponIsEmpty; }

protected:
    virtual void OnAmmoChanged(const EquipmentItem::AmmoInfo& info);
    virtual void OnReloadStart();
    void OnLateFrame() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsActiveItem() const;

    CartridgeCorrector m_CartridgeCorrector;
    MovingPartsCorrector m_MovingPartsCorrector;
    std::vector<Ref<CartridgeObject>> m_Cartridges;
    bool m_WeaponIsEmpty = false;

private:
    void MakeCartridges();
    Routine ChangeCartridgeAfterShot(EquipmentItem::AmmoInfo info);
    Routine MoveToEmptyPosition();
    Routine ReloadCartridges(EquipmentItem::AmmoInfo info);

    /// Counts beyond the cartridges made reach only those that exist.
    template <class Change>
    void ForCartridges(int count, const Change& change) const;

    void ShowSpent(CartridgeObject& cartridge) const;
    void Restore(CartridgeObject& cartridge, bool reserveSufficient) const;

    Ref<EquipmentItem> m_Item;
};

}  // namespace hg

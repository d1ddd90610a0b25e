/*
 * Keeps a gun's model in step with its ammunition: the cartridges in view, and the bones that stay
 * displaced while the gun is empty. OnStart finds the bones, listens to the ammo count and to
 * reloads, and hangs copies of one cartridge on the bullet bones. Ammo changes then start delayed
 * routines that mark a cartridge as spent or raise m_WeaponIsEmpty, while the start of a reload
 * lowers that flag and brings cartridges back. OnLateFrame reads the flag and shifts the bones.
 * Since the routines wait before they act, the reload state or the flag may have changed since
 * they were started.
 */
#include "framework/equipment/effects/EquipmentCorrector.h"

#include "engine/base/Rotation.h"
#include "engine/data/EnumType.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/time/Wait.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/effects/CartridgeObject.h"

namespace hg {

void Describe(EnumType<CartridgeChangeMethod>& type) {
    type.Value("DisableBulletMesh", CartridgeChangeMethod::DisableBulletMesh);
    type.Value("DisableWholeCartridge", CartridgeChangeMethod::DisableWholeCartridge);
    type.Value("Mixed", CartridgeChangeMethod::Mixed);
    type.Value("ChangeCartridgeMesh", CartridgeChangeMethod::ChangeCartridgeMesh);
}

void EquipmentCorrector::CartridgeCorrector::Describe(Type<CartridgeCorrector>& type) {
    type.Field("CartridgeChangeMethod", &CartridgeCorrector::CartridgeChangeMethod);
    type.Field("ChangeCartridgeWhileFiring", &CartridgeCorrector::ChangeCartridgeWhileFiring);
    type.Field("ChangeCartridgeDelay", &CartridgeCorrector::ChangeCartridgeDelay);
    type.Field("Cartridge", &CartridgeCorrector::Cartridge);
    type.Field("FakeExtraCartridges", &CartridgeCorrector::FakeExtraCartridges);
    type.Field("BulletOffsets", &CartridgeCorrector::BulletOffsets);
    type.Field("BulletsRotation", &CartridgeCorrector::BulletsRotation);
    type.Field("CassingDelay", &CartridgeCorrector::CassingDelay);
    type.Field("CartridgeDelay", &CartridgeCorrector::CartridgeDelay);
    type.Field("DisableAllCartridgesDelay", &CartridgeCorrector::DisableAllCartridgesDelay);
}

void EquipmentCorrector::MovingPart::Describe(Type<MovingPart>& type) {
    type.Field("BoneName", &MovingPart::BoneName);
    type.Field("EmptyPosition", &MovingPart::EmptyPosition);
    type.Field("EmptyRotation", &MovingPart::EmptyRotation);
}

void EquipmentCorrector::MovingPartsCorrector::Describe(Type<MovingPartsCorrector>& type) {
    type.Field("MoveToEmptyPosDelay", &MovingPartsCorrector::MoveToEmptyPosDelay);
    type.Field("MovingParts", &MovingPartsCorrector::MovingParts);
}

void EquipmentCorrector::Describe(Type<EquipmentCorrector>& type) {
    type.Field("m_CartridgeCorrector", &EquipmentCorrector::m_CartridgeCorrector);
    type.Field("m_MovingPartsCorrector", &EquipmentCorrector::m_MovingPartsCorrector);
    type.State("WeaponIsEmpty", &EquipmentCorrector::WeaponIsEmpty);
}

void EquipmentCorrector::OnStart() {
    // Without an armature each part's bone becomes null, and OnLateFrame passes over such parts.
    const Ref<Transform> armature = m_EHandler->EquipSettings().Armature;
    for (MovingPart& part : m_MovingPartsCorrector.MovingParts)
        part.MovingPartBone = armature ? Extensions::FindDeepChild(*armature, part.BoneName) : nullptr;

    m_Item = m_EHandler->CurrentItem();
    if (m_Item) {
        m_Item->CurrentAmmoInfo.AddChangeListener({this, &EquipmentCorrector::OnAmmoChanged});
        GetPlayer()->Reload.AddStartListener({this, &EquipmentCorrector::OnReloadStart});
        // The listener hears only later changes, so the present count is handed over once by hand.
        // The call is virtual: a derived class's override runs here, before the rest of a derived
        // OnStart that calls this one first.
        OnAmmoChanged(m_Item->CurrentAmmoInfo.Get());
    }
    MakeCartridges();
}

void EquipmentCorrector::OnDestroy() {
    if (m_Item)
        m_Item->CurrentAmmoInfo.RemoveChangeListener({this, &EquipmentCorrector::OnAmmoChanged});
    if (const Ref<Player> player = GetPlayer())
        player->Reload.RemoveStartListener({this, &EquipmentCorrector::OnReloadStart});
    // The copies hang on the rig's bullet bones and not on this object, so they are destroyed here
    // one by one. The original they were copied from is left alone.
    for (const Ref<CartridgeObject>& cartridge : m_Cartridges) {
        if (cartridge)
            cartridge->Object().Destroy();
    }
    m_Cartridges.clear();
}

void EquipmentCorrector::MakeCartridges() {
    const Ref<CartridgeObject>& original = m_CartridgeCorrector.Cartridge;
    if (!original)
        return;
    const std::vector<Ref<Transform>>& bones = m_EHandler->EquipSettings().BulletBones;
    const std::vector<Vector3>& offsets = m_CartridgeCorrector.BulletOffsets;
    // The shorter of the two lists sets the limit: 6 offsets and 4 bones give at most 4
    // cartridges. A null bone adds no entry, so m_Cartridges has no gap there and later cartridges
    // move down by one index.
    for (std::size_t index = 0; index < offsets.size() && index < bones.size(); ++index) {
        if (!bones[index])
            continue;
        const Ref<CartridgeObject> cartridge = Objects::Copy(*original, {.Parent = bones[index]});
        Transform& transform = cartridge->GetTransform();
        // Offset and rotation are added to the pose that the copy already has under its bone; they
        // do not replace it.
        transform.SetLocalPosition(transform.LocalPosition() + offsets[index]);
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + m_CartridgeCorrector.BulletsRotation);
        m_Cartridges.push_back(cartridge);
    }
}

bool EquipmentCorrector::IsActiveItem() const {
    return m_Item && GetPlayer()->ActiveEquipmentItem.Get() == m_Item;
}

void EquipmentCorrector::OnAmmoChanged(const EquipmentItem::AmmoInfo& info) {
    if (!m_CartridgeCorrector.ChangeCartridgeWhileFiring || !m_Item)
        return;
    // The reserve alone changed, as when ammunition is picked up with a full magazine.
    const int previous = m_Item->CurrentAmmoInfo.GetPreviousValue().CurrentInMagazine;
    if (info.CurrentInMagazine == previous && info.CurrentInMagazine >= m_Item->TryGetMagazineSize())
        return;
    if (!Object().IsActive())
        return;

    StartRoutine(ChangeCartridgeAfterShot(info));
    if (info.CurrentInMagazine <= 0)
        StartRoutine(MoveToEmptyPosition());
}

// The ammo info is taken by value because the routine goes on after the listener call has
// returned, when a reference to the caller's info might no longer hold.
Routine EquipmentCorrector::ChangeCartridgeAfterShot(EquipmentItem::AmmoInfo info) {
    co_await Wait::Seconds(m_CartridgeCorrector.ChangeCartridgeDelay);
    const bool fake = m_CartridgeCorrector.FakeExtraCartridges;
    if ((fake && info.CurrentInMagazine > 0) || !m_CartridgeCorrector.Cartridge)
        co_return;

    // With a magazine of 6 and 4 rounds left, 2 are spent, so the cartridge at index 1 changes;
    // the one at index 0 changed with the shot before. A refilled magazine gives 0 and ends the
    // routine below, as does a number beyond the cartridges made. In fake mode the routine gets
    // this far only with an empty magazine and picks index 0.
    const int spent = fake ? 1 : m_Item->TryGetMagazineSize() - info.CurrentInMagazine;
    if (spent <= 0 || spent > std::ssize(m_Cartridges))
        co_return;
    if (const Ref<CartridgeObject> cartridge = m_Cartridges[static_cast<std::size_t>(spent - 1)])
        ShowSpent(*cartridge);
}

// Mixed hides only the bullet here, leaving the case in view; the whole cartridge is hidden later,
// in ReloadCartridges, when the reserve is short.
void EquipmentCorrector::ShowSpent(CartridgeObject& cartridge) const {
    switch (m_CartridgeCorrector.CartridgeChangeMethod) {
    case CartridgeChangeMethod::DisableWholeCartridge: cartridge.ChangeCartridgeState(false); break;
    case CartridgeChangeMethod::ChangeCartridgeMesh: cartridge.ChangeCartridgeMesh(false); break;
    case CartridgeChangeMethod::DisableBulletMesh:
    case CartridgeChangeMethod::Mixed: cartridge.ChangeBulletState(false); break;
    }
}

Routine EquipmentCorrector::MoveToEmptyPosition() {
    co_await Wait::Seconds(m_MovingPartsCorrector.MoveToEmptyPosDelay);
    // A reload may have begun during the wait, and OnReloadStart has then already lowered the
    // flag. Raising it now would push the bones out of place in the middle of the reload
    // animation.
    if (!GetPlayer()->Reload.Active())
        m_WeaponIsEmpty = true;
}

void EquipmentCorrector::OnLateFrame() {
    if (!m_WeaponIsEmpty || !IsActiveItem())
        return;
    for (const MovingPart& part : m_MovingPartsCorrector.MovingParts) {
        if (!part.MovingPartBone)
            continue;
        // The offsets are added to whatever pose the bone has at this moment, so the animation
        // must write the bone afresh each frame. On a bone that no clip drives the offset would
        // add up from frame to frame.
        Transform& bone = *part.MovingPartBone;
        if (part.EmptyPosition != Vector3(0.0f))
            bone.SetLocalPosition(bone.LocalPosition() + part.EmptyPosition);
        if (part.EmptyRotation != Vector3(0.0f))
            bone.SetLocalEulerAngles(bone.LocalEulerAngles() + part.EmptyRotation);
    }
}

void EquipmentCorrector::OnReloadStart() {
    m_WeaponIsEmpty = false;
    if (IsActiveItem() && !m_Cartridges.empty() && m_CartridgeCorrector.Cartridge)
        StartRoutine(ReloadCartridges(m_Item->CurrentAmmoInfo.Get()));
}

template <class Change>
void EquipmentCorrector::ForCartridges(int count, const Change& change) const {
    // Negative counts become 0 before the cast, since a negative number turned into std::size_t
    // would be huge and reach every cartridge. With 6 cartridges, a count of -2 reaches none and a
    // count of 8 reaches 6.
    const auto reach = std::min(static_cast<std::size_t>(std::max(count, 0)), m_Cartridges.size());
    for (std::size_t index = 0; index < reach; ++index) {
        if (m_Cartridges[index])
            change(*m_Cartridges[index]);
    }
}

Routine EquipmentCorrector::ReloadCartridges(EquipmentItem::AmmoInfo info) {
    const CartridgeCorrector& settings = m_CartridgeCorrector;
    const int size = m_Item->TryGetMagazineSize();
    if (settings.FakeExtraCartridges) {
        // The single cartridge was marked as spent only if the magazine ran empty, so a reload
        // with rounds left has nothing to restore.
        if (info.CurrentInMagazine > 0)
            co_return;
        co_await Wait::Seconds(settings.CartridgeDelay);
        ForCartridges(1, [this](CartridgeObject& cartridge) { Restore(cartridge, true); });
        co_return;
    }

    // This is how many rounds are gone, and cartridges go spent from index 0 upwards, so the first
    // so many are the ones to bring back.
    const int empty = size - info.CurrentInMagazine;
    int count = empty;
    bool reserveSufficient = true;
    if (settings.CartridgeChangeMethod == CartridgeChangeMethod::Mixed) {
        // With a magazine of 6, 2 rounds in it and 3 in reserve, the reserve is short: the first 4
        // cartridges are hidden, and later the first 3 come back. With 10 in reserve all 6 are
        // restored. The second test decides only when the magazine holds more than its nominal
        // size.
        if (info.CurrentInStorage < size || info.CurrentInStorage < info.CurrentInMagazine) {
            co_await Wait::Seconds(settings.DisableAllCartridgesDelay);
            reserveSufficient = false;
            count = info.CurrentInStorage;
            ForCartridges(empty, [](CartridgeObject& cartridge) {
                cartridge.ChangeCartridgeState(false);
                cartridge.ChangeBulletState(false);
            });
        } else {
            count = size;
        }
    }

    if (!settings.ChangeCartridgeWhileFiring && reserveSufficient) {
        co_await Wait::Seconds(settings.CassingDelay);
        ForCartridges(count, [&settings](CartridgeObject& cartridge) {
            if (settings.CartridgeChangeMethod == CartridgeChangeMethod::DisableWholeCartridge)
                cartridge.ChangeCartridgeState(false);
            else if (settings.CartridgeChangeMethod == CartridgeChangeMethod::DisableBulletMesh)
                cartridge.ChangeBulletState(false);
        });
    }

    // In the short case part of the time has already passed, so only the rest is waited for: with
    // the default delays 1.0 - 0.6 leaves 0.4 seconds, and the cartridges return 1.0 second into
    // the reload.
    co_await Wait::Seconds(settings.CartridgeDelay - (reserveSufficient ? 0.0f : settings.DisableAllCartridgesDelay));
    ForCartridges(count,
                  [this, reserveSufficient](CartridgeObject& cartridge) { Restore(cartridge, reserveSufficient); });
}

// Undoes what ShowSpent and the reload have hidden, according to the method. Mixed turns on both
// bullet and cartridge, because a short reserve hides both.
void EquipmentCorrector::Restore(CartridgeObject& cartridge, bool reserveSufficient) const {
    const CartridgeChangeMethod method = m_CartridgeCorrector.CartridgeChangeMethod;
    if (method == CartridgeChangeMethod::ChangeCartridgeMesh)
        cartridge.ChangeCartridgeMesh(true);
    if (!reserveSufficient || method == CartridgeChangeMethod::Mixed) {
        cartridge.ChangeBulletState(true);
        cartridge.ChangeCartridgeState(true);
    }
    if (method == CartridgeChangeMethod::DisableWholeCartridge)
        cartridge.ChangeCartridgeState(true);
    if (method == CartridgeChangeMethod::DisableBulletMesh)
        cartridge.ChangeBulletState(true);
}

}  // namespace hg

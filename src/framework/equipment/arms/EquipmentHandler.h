#pragma once

#include "framework/core/entity/Player.h"
#include "framework/equipment/item/DelayedEffects.h"

#include <span>

namespace hg {

class Camera;
class EquipmentManager;
class EquipmentPhysicsHandler;
class LightEffect;
class SkinnedMeshRenderer;

/// The arms rig. It makes the object of the held item, dresses the arms, passes uses on, and plays the item's sounds
/// and camera forces when they fall due. The manager decides; the handler does as it is told.
class EquipmentHandler : public PlayerComponent {
public:
    struct BaseSettings {
        static void Describe(Type<BaseSettings>& type);

        Ref<Animator> AnimController;
        Ref<Transform> AccesoryParent;  ///< Without one, arm sets bring no accessory.
        Ref<SkinnedMeshRenderer> Item;
        Ref<SkinnedMeshRenderer> RightArm;
        Ref<SkinnedMeshRenderer> LeftArm;
    };

    /// The points of the rig that an item's effects start from.
    struct EquipmentSettings {
        static void Describe(Type<EquipmentSettings>& type);

        Vector3 OriginalLightPosition{0.0f};  ///< Local; recorded at creation.
        Ref<Transform> Armature;
        Ref<Transform> Muzzle;
        Ref<Transform> CasingEjection;
        Ref<Transform> MagazineEjection;
        std::vector<Ref<Transform>> BulletBones;
        Ref<hg::LightEffect> LightEffect;
    };

    static void Describe(Type<EquipmentHandler>& type);

    Ref<EquipmentManager> GetEquipmentManager() const { return m_EquipmentManager; }

    /// The held-item motion beside this handler, if there is one.
    Ref<EquipmentPhysicsHandler> PhysicsHandler() const { return m_ItemPhysicsHandler; }
    Ref<Animator> GetAnimator() const { return m_BaseSettings.AnimController; }
    const EquipmentSettings& EquipSettings() const { return m_EquipmentSettings; }

    /// Null with bare hands.
    const std::shared_ptr<SaveableItem>& CurrentlyAttachedItem() const { return m_CurrentlyAttachedItem; }

    /// The copy of the held item's template; empty before the first item is wielded.
    Ref<SceneObject> CurrentItemObject() const { return m_CurrentItemObject; }

    /// Empty only when the item's template has no `EquipmentItem`.
    Ref<EquipmentItem> CurrentItem() const { return m_CurrentItem; }

    SceneObject& ItemModelTransform() const;

    /// The handler's own when there is no item.
    Transform& ItemTransform() const;

    /// Game time.
    float LastChangeItemTime() const { return m_LastChangeItemTime; }
    void SetLastChangeItemTime(float time) { m_LastChangeItemTime = time; }

    /// Null is bare hands.
    virtual void WieldItem(std::shared_ptr<SaveableItem> item);

    /// A name without a first-person record gives bare hands.
    virtual void InstantiateItem(std::string_view itemName);

    bool TryUseOnce(Camera& camera);
    bool TryUseContinuously(Camera& camera);

    /// An index out of range means the nearest arm set.
    void UpdateFirstPersonArms(int armIndex);

    void PlayAudio(SoundPlayer& sound, float volume = 1.0f,
                   ItemSelection::Method method = ItemSelection::Method::RandomExcludeLast);

    /// A sound is not copied, since it remembers its last clip: it must be a setting on the current item's object.
    void PlayDelayedSound(DelayedSound& sound);
    void PlaySounds(std::span<DelayedSound> sounds);
    void ClearDelayedSounds() { m_QueuedSounds.clear(); }

    void PlayCameraForce(const DelayedCameraForce& force);
    void PlayCameraForces(std::span<const DelayedCameraForce> forces);
    void ClearDelayedCamForces() { m_QueuedCamForces.clear(); }

    Message<bool> OnSelected;      ///< With true, after an item has been wielded.
    Message<bool, bool> ItemUsed;  ///< After every request: whether it succeeded, and whether it was a held use.
    Activity UsingItem;            ///< From the first use of a run until a moment after the last.
    Ref<AudioGroup> TargetPlayGroup;

protected:
    void OnCreate() override;

private:
    struct QueuedSound {
        hg::DelayedSound* DelayedSound;
        float PlayTime;
    };

    struct QueuedCameraForce {
        DelayedCameraForce DelayedForce;
        float PlayTime;
    };

    void OnFrame() override;

    void OnInventoryChanged();
    bool ReportUse(bool succeeded, bool continuous);
    void EndUseWhenQuiet();

    BaseSettings m_BaseSettings;
    EquipmentSettings m_EquipmentSettings;

    float m_LastChangeItemTime = 0.0f;
    float m_LastUseTime = 0.0f;
    Ref<SceneObject> m_CurrentAccesory;
    Ref<SceneObject> m_CurrentItemObject;
    Ref<EquipmentItem> m_CurrentItem;
    std::shared_ptr<SaveableItem> m_CurrentlyAttachedItem;
    Ref<AudioSource> m_AudioSource;
    std::vector<QueuedSound> m_QueuedSounds;
    std::vector<QueuedCameraForce> m_QueuedCamForces;
    Ref<EquipmentPhysicsHandler> m_ItemPhysicsHandler;
    Ref<EquipmentManager> m_EquipmentManager;
};

}  // namespace hg

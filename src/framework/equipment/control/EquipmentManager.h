#pragma once

#include "engine/time/Routine.h"
#include "framework/core/entity/Player.h"
#include "framework/core/sound/SoundPlayer.h"

#include <map>

namespace hg {

class Camera;
class EquipmentHandler;
class MouseLook;

/// Approves or refuses all that the player asks of the held item, and carries it out through the handler.
class EquipmentManager final : public PlayerComponent {
public:
    /// A category of items that may be swapped for one lying in the world.
    struct EquippableCategories {
        static void Describe(Type<EquippableCategories>& type);

        std::string Category;
        float MovementSpeedMultiplier = 0.0f;
    };

    static void Describe(Type<EquipmentManager>& type);

    Ref<Camera> WorldCamera() const;
    Ref<Camera> ViewCamera() const { return m_ViewCamera; }
    Ref<MouseLook> GetMouseLook() const { return m_Mouselook; }
    bool AutoReload() const { return m_AutoReload; }

    /// Puts the present item away; `item`, or bare hands for null, is wielded when that is done or in the next frame.
    void HoldItem(std::shared_ptr<SaveableItem> item, bool instantly);

    /// Brings the player's `EquippedItem` into the hands now.
    void Wield();

    /// For a sound that must outlive the item's object.
    void PlayPersistentAudio(SoundPlayer& sound, float volume = 1.0f,
                             ItemSelection::Method method = ItemSelection::Method::RandomExcludeLast);

    void SetPlayerMovementSpeed(float factor);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnFrame() override;

    EquipmentHandler& Handler() const { return *m_EquipmentHandlers.at(0); }
    void ListenToPlayer();

    bool Try_HoldItem(const std::shared_ptr<SaveableItem>& item, bool instantly);
    void PutAway(EquipmentItem& item);
    bool Try_DestroyHeldItem(float delay);
    bool Try_SwapItems(const std::shared_ptr<SaveableItem>& item);
    bool IsSwappable(const std::shared_ptr<SaveableItem>& item) const;
    bool Try_ChangeFireMode();
    bool Try_ChangeArms();

    bool Try_Use(bool held);
    bool IsReadyToUse(const EquipmentItem& item) const;

    bool TryStart_Aim();
    bool IsReadyToAim(const EquipmentItem& item) const;
    void OnStop_Aim();
    void OnChanged_IsCloseToAnObject(bool isClose);
    void ZoomTo(float fieldOfView);
    Routine Zoom(float fieldOfView);

    bool TryStart_Reload();
    bool RunningPreventsReload() const;
    void PollReload();
    void OnStop_Reload();

    Ref<FirstPersonCamera> m_WorldCamera;
    Ref<Camera> m_ViewCamera;  ///< Draws the arms.
    Ref<MouseLook> m_Mouselook;
    bool m_ReloadWhileRunning = false;
    bool m_AimWhileReloading = false;
    bool m_AutoReload = true;       ///< A gun reloads by itself after its last cartridge.
    bool m_ReloadIfDryFire = true;  ///< A use with an empty magazine starts a reload.
    int m_ArmsIndex = 0;
    float m_FOVSetSpeed = 30.0f;  ///< Degrees per second.
    float m_NormalFOV = 75.0f;
    float m_AimFOV = 45.0f;
    float m_AimPlayerSpeedMultiplier = 0.8f;
    std::vector<Ref<EquipmentHandler>> m_EquipmentHandlers;  ///< Only the first holds items.
    std::vector<EquippableCategories> m_EquipableCategories;

    Ref<AudioSource> m_PersistentAudioSource;
    float m_NextTimeCanWield = 0.0f;  ///< Game time.
    bool m_WaitingToWield = false;
    RoutineHandle m_FOVSetter;
    std::map<std::string, float, std::less<>> m_EquipableItemsCategories;
};

}  // namespace hg

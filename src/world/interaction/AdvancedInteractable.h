#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "world/interaction/PlayerInteractionHistory.h"

namespace hg {

class AudioClip;
class AudioSource;
class ClipPlayer;
class Inventory;
class ItemData;
class MessageDisplayer;
class UnlockingBase;

/// A door, drawer, lid or switch, which may be locked by an item, by an object that is in the way, or by a lock game.
/// Whatever is missing among its objects, clips and sounds is skipped.
class AdvancedInteractable final : public Component {
public:
    using InteractableEvent = PlayerInteractionHistory::InteractableEvent;

    static void Describe(Type<AdvancedInteractable>& type);

    /// One press of the player's. The press that opens the lock uses up one `NeedItem` and tells the action hub, before
    /// this returns: a caller removes nothing, and asks beforehand if it wants to know whether the player had one.
    Task<> Interactive();

    /// Whether to offer the player the button.
    bool CanUse() const { return !IsSpent() || DestroyAfterAnyUse; }

    /// The lock game has been won.
    void OnHacked();

    InteractableEvent BuildToMemory() const;

    /// The record of another object is ignored.
    Task<> SetupFromMemory(InteractableEvent memory);

    /// Empty for an unknown name.
    static Ref<const ItemData> FindItem(std::string_view name);

    bool IsLocked() const { return _lockedState; }
    bool IsOpened() const { return _openedState; }
    bool HasChangesForSave() const { return m_hasChangesForSave; }
    void SetHasChangesForSave(bool value) { m_hasChangesForSave = value; }

    bool SingleUse = false;
    bool PlayAfterItemUse = false;      ///< Opens as soon as its lock does.
    bool DelayByAnimationTime = false;  ///< The cool-down lasts as long as the clip.
    bool NeedHack = false;              ///< Locked by the game of `_unlocking`.
    float DelayTime = 1.0f;             ///< Seconds of cool-down.
    bool ShowItemIcon = false;
    std::string NeedItem;
    Ref<SceneObject> DestroyAfterAnyUse;
    Ref<SceneObject> NeedHide;  ///< Holds the lock while it is active.
    Ref<SceneObject> HideAfterUseItem;
    Ref<SceneObject> ShowAfterUseItem;
    std::string MessageInfo;  ///< The translation key of what a refused player is told.
    Ref<ClipPlayer> Anims;    ///< Its clip runs from shut to open.
    Ref<SceneObject> Show;    ///< Switched at every opening, like `Hide`, and never switched back.
    Ref<SceneObject> Hide;
    Ref<AudioSource> Audio;
    Ref<AudioClip> SoundLocked;
    Ref<AudioClip> SoundUnlock;
    Ref<AudioClip> SoundOpen;
    Ref<AudioClip> SoundClose;
    Hook<bool> WhenUsed;  ///< Hears whether it is now open.

private:
    void OnValidate() override;
    void OnStart() override;

    bool HasLock() const { return !NeedItem.empty() || NeedHide || m_wasHeldByObject || NeedHack; }
    bool IsSpent() const { return SingleUse && _used; }

    bool CheckItem() const;
    void StartLockGame();
    void ReleaseLock();
    Task<> Unlock();
    Task<> Delay();
    float CoolDownDuration() const;
    void RemoveItem() const;

    void ChangeOpenedState();
    void PlayAnimation(float speed) const;
    void PlaySound(const Ref<AudioClip>& clip) const;
    void ShowMessage() const;

    void RestorePose(const InteractableEvent& memory) const;
    void LogState(std::string_view occasion, const InteractableEvent& memory) const;

    bool _debug = false;
    Ref<Inventory> _inventory;
    Ref<MessageDisplayer> _messages;
    Ref<UnlockingBase> _unlocking;

    bool _lockedState = true;
    bool _openedState = false;
    bool _disableInteractable = false;
    bool _used = false;
    bool m_hasChangesForSave = false;
    bool m_wasHeldByObject = false;  ///< It stays a lock after `NeedHide` is destroyed.
    bool m_isUnlocking = false;      ///< The key is gone, and the lock about to follow.
};

}  // namespace hg

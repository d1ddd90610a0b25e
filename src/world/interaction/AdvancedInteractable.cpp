/*
 * Runs objects that the player opens, closes or unlocks, by hand, with an item or through a lock
 * game. `Interactive` picks the way: an unlocked object swings, a locked one starts the lock game,
 * takes the item or reports that it is locked, and a cooldown follows. Both ways of unlocking meet
 * in `ReleaseLock`, and opening and closing in `ChangeOpenedState`. The state flags these methods
 * set are what `BuildToMemory` saves and `SetupFromMemory` restores, together with the place of
 * the animation.
 */
#include "world/interaction/AdvancedInteractable.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/hud/frame/MessageDisplayer.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "shell/localization/Localization.h"
#include "world/interaction/UnlockingBase.h"
#include "world/player/PlayerActionSystem.h"
#include "world/story/WholeMilliseconds.h"

namespace hg {
namespace {

constexpr int UnlockMilliseconds = 100;
constexpr int RestoreMilliseconds = 150;
constexpr float CoolDownWithoutClip = 0.1f;
// Playback speeds: closing runs the opening clip backwards. `PlayAnimation` and `RestorePose` also
// choose the end of the clip by them.
constexpr float Opening = 1.0f;
constexpr float Closing = -1.0f;

// Either object may be missing. When both are the same, it ends up shown.
void SwitchObjects(const Ref<SceneObject>& toShow, const Ref<SceneObject>& toHide) {
    if (toHide)
        toHide->SetActive(false);
    if (toShow)
        toShow->SetActive(true);
}

}  // namespace

void AdvancedInteractable::Describe(Type<AdvancedInteractable>& type) {
    type.Field("SingleUse", &AdvancedInteractable::SingleUse);
    type.Field("PlayAfterItemUse", &AdvancedInteractable::PlayAfterItemUse);
    type.Field("DelayByAnimationTime", &AdvancedInteractable::DelayByAnimationTime);
    type.Field("NeedHack", &AdvancedInteractable::NeedHack);
    type.Field("DelayTime", &AdvancedInteractable::DelayTime);
    type.Field("ShowItemIcon", &AdvancedInteractable::ShowItemIcon);
    type.Field("NeedItem", &AdvancedInteractable::NeedItem);
    type.Field("DestroyAfterAnyUse", &AdvancedInteractable::DestroyAfterAnyUse);
    type.Field("NeedHide", &AdvancedInteractable::NeedHide);
    type.Field("HideAfterUseItem", &AdvancedInteractable::HideAfterUseItem);
    type.Field("ShowAfterUseItem", &AdvancedInteractable::ShowAfterUseItem);
    type.Field("MessageInfo", &AdvancedInteractable::MessageInfo);
    type.Field("Anims", &AdvancedInteractable::Anims);
    type.Field("Show", &AdvancedInteractable::Show);
    type.Field("Hide", &AdvancedInteractable::Hide);
    type.Field("Audio", &AdvancedInteractable::Audio);
    type.Field("SoundLocked", &AdvancedInteractable::SoundLocked);
    type.Field("SoundUnlock", &AdvancedInteractable::SoundUnlock);
    type.Field("SoundOpen", &AdvancedInteractable::SoundOpen);
    type.Field("SoundClose", &AdvancedInteractable::SoundClose);
    type.Field("_debug", &AdvancedInteractable::_debug);
    type.Field("_inventory", &AdvancedInteractable::_inventory);
    type.Field("_messages", &AdvancedInteractable::_messages);
    type.Field("_unlocking", &AdvancedInteractable::_unlocking);
    type.Field("WhenUsed", &AdvancedInteractable::WhenUsed);
    type.State("IsLocked", &AdvancedInteractable::IsLocked);
    type.State("IsOpened", &AdvancedInteractable::IsOpened);
    type.State("CanUse", &AdvancedInteractable::CanUse);
    type.State("HasChangesForSave", &AdvancedInteractable::HasChangesForSave);
    type.State("_disableInteractable", &AdvancedInteractable::_disableInteractable);
    type.State("_used", &AdvancedInteractable::_used);
    type.Operation("Interactive", &AdvancedInteractable::Interactive);
}

Task<> AdvancedInteractable::Interactive() {
    // Comes before the checks, so even a use that is refused destroys it.
    if (DestroyAfterAnyUse)
        DestroyAfterAnyUse->Destroy();
    // Refuses a use during the cooldown, during an unlock and once the object is spent, so a quick
    // second click cannot turn the swing round or take a second item.
    if (_disableInteractable || m_isUnlocking || IsSpent())
        co_return;

    if (!HasLock() || !_lockedState) {
        ChangeOpenedState();
    } else if (NeedHack) {
        // Returns without waiting for the player. The result arrives later in `OnHacked`, while
        // the cooldown below runs as usual.
        StartLockGame();
    } else if (CheckItem()) {
        co_await Unlock();
    } else {
        ShowMessage();
        PlaySound(SoundLocked);
    }
    co_await Delay();
}

// Ends a won lock game. The listener goes first, so a later win on the same screen does not unlock
// this object again.
void AdvancedInteractable::OnHacked() {
    if (_unlocking)
        _unlocking->unlockedCallback.RemoveListener({this, &AdvancedInteractable::OnHacked});
    ReleaseLock();
    // When the lock merely opens, the player may use the object at once. When it has also begun to
    // swing, a running cooldown is left to protect the swing.
    if (!PlayAfterItemUse)
        _disableInteractable = false;
    _lockedState = false;
}

AdvancedInteractable::InteractableEvent AdvancedInteractable::BuildToMemory() const {
    InteractableEvent memory;
    memory.ObjectPersistentID = SceneObjectExtension::GetPersistentID(Object());
    memory.IsOpened = _openedState;
    // The item is already gone during the short wait in `Unlock`, so a save made then records the
    // object as unlocked. Otherwise loading it would ask for the item again.
    memory.IsLocked = _lockedState && !m_isUnlocking;
    memory.WasUsed = _used;
    memory.Active = Object().IsActiveSelf();
    // Without a clip the animation fields keep their defaults.
    if (Anims && Anims->Clip()) {
        memory.IsPlaying = Anims->IsPlaying();
        memory.CurrentAnimationName = Anims->Clip()->Name();
        memory.CurrentAnimationCursorPosition = Anims->PlayTime();
    }
    LogState("Save", memory);
    return memory;
}

// Restores in two steps: the flags at once, the visible objects and the pose after a short wait. A
// memory that belongs to another object changes nothing. It is taken by value because it is read
// again after the wait.
Task<> AdvancedInteractable::SetupFromMemory(InteractableEvent memory) {
    if (!SceneObjectExtension::IsSuitableID(Object(), memory.ObjectPersistentID))
        co_return;
    _lockedState = memory.IsLocked;
    _openedState = memory.IsOpened;
    _used = memory.WasUsed;
    Object().SetActive(memory.Active);

    co_await Wait::Milliseconds(RestoreMilliseconds);
    if (_used || _openedState)
        SwitchObjects(Show, Hide);
    // A used object counts as unlocked here. One that never had a lock, and is not used up, keeps
    // its objects as the scene has them.
    if (_used || (HasLock() && !_lockedState))
        SwitchObjects(ShowAfterUseItem, HideAfterUseItem);
    RestorePose(memory);
    m_hasChangesForSave = true;
    LogState("Load", memory);
}

Ref<const ItemData> AdvancedInteractable::FindItem(std::string_view name) {
    const Ref<ItemDatabase> database = ItemDatabase::Default();
    return database ? database->GetItemData(name) : nullptr;
}

// Fills in references that were left empty and keeps those already set. The inventory and the
// messages are also found on inactive objects.
void AdvancedInteractable::OnValidate() {
    if (!Audio)
        Audio = Object().Get<AudioSource>();
    if (!Anims)
        Anims = Object().Get<ClipPlayer>();
    if (!_inventory)
        _inventory = Find::First<Inventory>(Inactive::Include);
    if (!_messages)
        _messages = Find::First<MessageDisplayer>(Inactive::Include);
    // Remembers that an object was assigned, which `NeedHide` can no longer tell once that object
    // is destroyed.
    m_wasHeldByObject = static_cast<bool>(NeedHide);
}

void AdvancedInteractable::OnStart() {
    if (!HasLock())
        _lockedState = false;
}

// An assigned `NeedHide` decides alone: the way is free once that object is inactive, whatever the
// inventory holds. Otherwise one piece of the item is enough, and an empty name asks for nothing.
bool AdvancedInteractable::CheckItem() const {
    if (NeedHide)
        return !NeedHide->IsActiveSelf();
    return NeedItem.empty() || (_inventory && _inventory->GetItemCount(NeedItem) > 0);
}

void AdvancedInteractable::StartLockGame() {
    if (!_unlocking)
        throw std::runtime_error("Not finded unlocking screen");
    _unlocking->Setup(UnlockingBase::AnyId, {this, &AdvancedInteractable::OnHacked});
}

// Shared by item and lock game. With `PlayAfterItemUse` the object swings in the same use, with
// its own sound. Without it only the unlocking is heard, and opening takes another use.
void AdvancedInteractable::ReleaseLock() {
    SwitchObjects(ShowAfterUseItem, HideAfterUseItem);
    if (PlayAfterItemUse)
        ChangeOpenedState();
    else
        PlaySound(SoundUnlock);
    RemoveItem();
    m_hasChangesForSave = true;
}

Task<> AdvancedInteractable::Unlock() {
    // Set before the lock is released, because `_lockedState` stays true until the wait is over
    // and a second use would otherwise pay again.
    m_isUnlocking = true;
    ReleaseLock();
    co_await Wait::Milliseconds(UnlockMilliseconds);
    m_isUnlocking = false;
    _lockedState = false;
}

Task<> AdvancedInteractable::Delay() {
    _disableInteractable = true;
    co_await WaitWholeMilliseconds(CoolDownDuration());
    _disableInteractable = false;
}

float AdvancedInteractable::CoolDownDuration() const {
    if (!DelayByAnimationTime)
        return DelayTime;
    return Anims && Anims->Clip() ? Anims->Clip()->Length() : CoolDownWithoutClip;
}

// Takes one piece from the first slot that holds the item, so a stack of 3 becomes 2, and then
// stops looking. After a lock game the player may hold none, and nothing is removed or raised.
void AdvancedInteractable::RemoveItem() const {
    if (NeedItem.empty() || !_inventory)
        return;
    for (const std::shared_ptr<ItemContainer>& container : _inventory->Containers()) {
        if (const Ref<ItemSlot> slot = container->FirstSlotHolding(NeedItem)) {
            slot->RemoveFromStack(1);
            PlayerActionSystem::Raise(&PlayerActionSystem::OnItemRemoved, FindItem(NeedItem), ItemSourceType::Game);
            return;
        }
    }
}

void AdvancedInteractable::ChangeOpenedState() {
    _openedState = !_openedState;
    PlayAnimation(_openedState ? Opening : Closing);
    PlaySound(_openedState ? SoundOpen : SoundClose);
    // Done on opening alone. Closing leaves these objects as the opening set them.
    if (_openedState)
        SwitchObjects(Show, Hide);
    // Listeners get the new state: true for opened, false for closed.
    WhenUsed.Invoke(_openedState);
    if (SingleUse)
        _used = true;
    m_hasChangesForSave = true;
}

void AdvancedInteractable::PlayAnimation(float speed) const {
    if (!Anims || !Anims->Clip())
        return;
    Anims->SetSpeed(speed);
    // Starts from the end that the swing leaves. A clip of 2 s opens from 0 to 2 and closes from 2
    // back to 0.
    Anims->SetPlayTime(speed == Opening ? 0.0f : Anims->Clip()->Length());
    Anims->Play();
}

void AdvancedInteractable::PlaySound(const Ref<AudioClip>& clip) const {
    if (!Audio)
        return;
    Audio->SetClip(clip);
    Audio->Play();
}

void AdvancedInteractable::ShowMessage() const {
    if (!MessageInfo.empty() && _messages)
        _messages->PushMessage(Localization::Translate(MessageInfo));
}

// Needs `_openedState` to be restored already, as it gives both the direction and the resting end.
// A clip that is not found leaves the pose alone.
void AdvancedInteractable::RestorePose(const InteractableEvent& memory) const {
    const Ref<AnimationClip> clip = Anims ? Anims->FindClip(memory.CurrentAnimationName) : nullptr;
    if (!clip)
        return;
    Anims->SetClip(clip);
    Anims->SetSpeed(_openedState ? Opening : Closing);

    // A swing that the save caught goes on to its end. Playing one that is over would start it again.
    const float restTime = _openedState ? clip->Length() : 0.0f;
    const bool wasUsedUp = IsSpent() && memory.CurrentAnimationCursorPosition == 0.0f;
    // For an open object with a clip of 2 s, a save made mid-swing at 0.5 plays on from 0.5. One
    // made at rest is put at 2 and stopped. A spent object saved at 0 also goes to its resting
    // end.
    Anims->SetPlayTime(memory.IsPlaying && !wasUsedUp ? memory.CurrentAnimationCursorPosition : restTime);
    if (Anims->PlayTime() == restTime)
        Anims->Stop();
    else
        Anims->Play();
}

void AdvancedInteractable::LogState(std::string_view occasion, const InteractableEvent& memory) const {
    if (!_debug)
        return;
    Log::Info("[{}] {}\nID: {}\nIsLocked: {}\nIsOpened: {}\nWasUsed: {}\n"
              "Animation Clip: {}\nAnimation Cursor Position: {}\nIsPlaying: {}\nActive: {}",
              occasion, Object().Name(), memory.ObjectPersistentID, memory.IsLocked, memory.IsOpened, memory.WasUsed,
              memory.CurrentAnimationName, memory.CurrentAnimationCursorPosition, memory.IsPlaying, memory.Active);
}

}  // namespace hg

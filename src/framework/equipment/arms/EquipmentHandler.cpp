/*
 * Turns the manager's choice of item into a live object on the arms rig, and runs that object's
 * uses, sounds and camera forces. WieldItem replaces the old object, lets InstantiateItem copy and
 * initialize the new one, and then tells listeners through OnSelected. Uses go to the current item
 * and come back through ReportUse, which opens UsingItem; OnFrame closes it after a quiet spell.
 * Delayed sounds and forces wait in two queues that OnFrame empties as they fall due. The sound
 * queue holds pointers into the item's object, so it must never be played once that object is
 * gone.
 */
#include "framework/equipment/arms/EquipmentHandler.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Objects.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/sound/AudioUtils.h"
#include "framework/equipment/arms/EquipmentPhysicsHandler.h"
#include "framework/equipment/arms/FirstPersonArms.h"
#include "framework/equipment/control/EquipmentManager.h"
#include "framework/equipment/item/EquipmentAnimation.h"
#include "framework/equipment/item/EquipmentItem.h"
#include "framework/items/FPItemDatabase.h"
#include "framework/items/Inventory.h"

namespace hg {
namespace {

constexpr float SoundMinDistance = 1.0f;
constexpr float SoundMaxDistance = 500.0f;

/// The most seconds without a use that still count as one run of uses.
constexpr float LongestPauseInUse = 0.3f;

/// The entry after one that was played waits for the next frame, so neighbours that are due together never coincide.
template <class Entry, class Play>
void PlayDue(std::vector<Entry>& queue, const Play& play) {
    // With A, B and C all due, A plays and is erased, B slides into its place and is passed over,
    // and C plays; B follows on the next frame.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (Time::Now() < queue[index].PlayTime)
            continue;
        // Copied and erased before it is played, so the callback gets a valid entry even if
        // playing it changes the queue.
        const Entry due = queue[index];
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
        play(due);
    }
}

void DressArm(const Ref<SkinnedMeshRenderer>& arm, const SkinnedMeshRenderer& model) {
    // A rig may lack an arm; OnCreate has warned of it, and the other arm is still dressed.
    if (!arm)
        return;
    arm->Materials = model.Materials;
    arm->SetMesh(model.GetMesh());
}

/// A skin without a mesh empties the hands.
void DressItem(SkinnedMeshRenderer& item, const FPItem::EquipmentSkin& skin) {
    item.SetMesh(skin.FPMesh ? skin.FPMesh->GetMesh() : nullptr);
    item.Materials = skin.FPMaterials;
}

}  // namespace

void EquipmentHandler::BaseSettings::Describe(Type<BaseSettings>& type) {
    type.Field("AnimController", &BaseSettings::AnimController);
    type.Field("AccesoryParent", &BaseSettings::AccesoryParent);
    type.Field("Item", &BaseSettings::Item);
    type.Field("RightArm", &BaseSettings::RightArm);
    type.Field("LeftArm", &BaseSettings::LeftArm);
}

void EquipmentHandler::EquipmentSettings::Describe(Type<EquipmentSettings>& type) {
    type.Field("Armature", &EquipmentSettings::Armature);
    type.Field("Muzzle", &EquipmentSettings::Muzzle);
    type.Field("CasingEjection", &EquipmentSettings::CasingEjection);
    type.Field("MagazineEjection", &EquipmentSettings::MagazineEjection);
    type.Field("BulletBones", &EquipmentSettings::BulletBones);
    type.Field("LightEffect", &EquipmentSettings::LightEffect);
}

void EquipmentHandler::Describe(Type<EquipmentHandler>& type) {
    // The manager, which sits above it, wields the first item at its own creation.
    type.Priority(-1);
    type.Field("TargetPlayGroup", &EquipmentHandler::TargetPlayGroup);
    type.Field("m_BaseSettings", &EquipmentHandler::m_BaseSettings);
    type.Field("m_EquipmentSettings", &EquipmentHandler::m_EquipmentSettings);
    type.State("UsingItem", &EquipmentHandler::UsingItem);
    type.State("CurrentItem", &EquipmentHandler::CurrentItem);
    type.State("HeldItemName", [](const EquipmentHandler& handler) {
        return handler.m_CurrentlyAttachedItem ? handler.m_CurrentlyAttachedItem->Name() : std::string();
    });
    type.Operation("UpdateFirstPersonArms", &EquipmentHandler::UpdateFirstPersonArms);
}

SceneObject& EquipmentHandler::ItemModelTransform() const {
    return m_BaseSettings.Item->Object();
}

Transform& EquipmentHandler::ItemTransform() const {
    // Callers always get a usable transform, even when the wielded object has no EquipmentItem.
    return m_CurrentItem ? m_CurrentItem->GetTransform() : GetTransform();
}

void EquipmentHandler::OnCreate() {
    m_EquipmentManager = Object().GetInParents<EquipmentManager>();
    m_AudioSource = AudioUtils::CreateAudioSource("Audio Source", GetTransform(), {}, false, 1.0f, SoundMinDistance);
    m_AudioSource->SetMaxDistance(SoundMaxDistance);

    if (!m_BaseSettings.LeftArm || !m_BaseSettings.RightArm)
        Log::Warning("{} is missing the arm model references, assign them in the inspector", Object().Name());
    m_ItemPhysicsHandler = Object().Get<EquipmentPhysicsHandler>();

    // A change in the inventory can alter the ammunition left for the held item, so the item is
    // told to refresh its count.
    GetPlayer()->GetInventory()->ContainerChanged.AddListener({this, &EquipmentHandler::OnInventoryChanged});
    if (const Ref<LightEffect> light = m_EquipmentSettings.LightEffect)
        m_EquipmentSettings.OriginalLightPosition = light->GetTransform().LocalPosition();
}

void EquipmentHandler::OnFrame() {
    // The queued sounds went with the object.
    if (!m_CurrentItemObject)
        ClearDelayedSounds();

    // Must follow the clearing above, because each entry points to a setting on the item's object.
    PlayDue(m_QueuedSounds, [this](const QueuedSound& queued) {
        queued.DelayedSound->Sound.Play(ItemSelection::Method::RandomExcludeLast, m_AudioSource);
    });
    // Forces are queued by value, so unlike the sounds they stay valid without the item's object.
    PlayDue(m_QueuedCamForces, [this](const QueuedCameraForce& queued) {
        const SpringForce& force = queued.DelayedForce.Force;
        GetPlayer()->GetCamera()->AddRotationForce(force.Force, force.Distribution);
    });
    EndUseWhenQuiet();
}

void EquipmentHandler::WieldItem(std::shared_ptr<SaveableItem> item) {
    // At once, so that no routine of the old item gets another turn with the new one's rig.
    if (m_CurrentItemObject)
        m_CurrentItemObject->DestroyNow();
    // Bare hands take the same path as an item, under an empty name, and so get an object of their
    // own too.
    InstantiateItem(item ? item->Name() : std::string());

    // Both queues are emptied after the old object is gone but before Wield, so whatever the new
    // item queues while being wielded is kept.
    ClearDelayedSounds();
    ClearDelayedCamForces();
    m_LastChangeItemTime = Time::Now();
    m_CurrentlyAttachedItem = std::move(item);
    if (m_CurrentItem)
        m_CurrentItem->Wield(m_CurrentlyAttachedItem);

    ItemModelTransform().SetActive(true);
    // Sent last, so listeners find the new object, item and model in place.
    // EquipmentPhysicsHandler reads CurrentItemObject in its listener.
    OnSelected.Send(true);
}

// Dresses the rig's one shared item model in the record's first skin, then copies the record's
// template under this handler. The model shows the item; the copy carries its behaviour.
void EquipmentHandler::InstantiateItem(std::string_view itemName) {
    const FPItem& record = FPItemDatabase::Default()->GetFPItemData(itemName);
    if (const FPItem::EquipmentSkin* skin = record.GetEquipmentSkin(0))
        DressItem(*m_BaseSettings.Item, *skin);

    m_CurrentItemObject = Objects::Copy(*record.FPItemData(), {.Parent = GetTransform()});
    m_CurrentItem = m_CurrentItemObject->Get<EquipmentItem>();
    // A template without EquipmentItem still leaves its object in the rig, but its animations and
    // components are not set up.
    if (!m_CurrentItem)
        return;

    if (const Ref<EquipmentAnimation> animation = m_CurrentItemObject->Get<EquipmentAnimation>())
        animation->AssignAnimations(GetAnimator());
    // Gives each equipment component on the copy its link to this handler.
    for (const Ref<FPEquipmentComponent>& component : m_CurrentItemObject->GetAll<FPEquipmentComponent>())
        component->Initialize(this);
}

// Needs a current item, so callers must check CurrentItem first; the same holds for
// TryUseContinuously.
bool EquipmentHandler::TryUseOnce(Camera& camera) {
    return ReportUse(m_CurrentItem->TryUseOnce(camera), false);
}

bool EquipmentHandler::TryUseContinuously(Camera& camera) {
    return ReportUse(m_CurrentItem->TryUseContinuously(camera), true);
}

void EquipmentHandler::UpdateFirstPersonArms(int armIndex) {
    const FirstPersonArmsData& arms = FirstPersonArms::Default()->GetFirstPersonArms(armIndex);
    DressArm(m_BaseSettings.LeftArm, *arms.LeftArm);
    DressArm(m_BaseSettings.RightArm, *arms.RightArm);

    if (!m_BaseSettings.AccesoryParent)
        return;
    // The old accessory goes even if the new arm set brings none, so two sets never show together.
    if (m_CurrentAccesory)
        m_CurrentAccesory->DestroyNow();
    if (arms.AccesoryModel)
        m_CurrentAccesory = Objects::Copy(*arms.AccesoryModel, {.Parent = m_BaseSettings.AccesoryParent});
}

void EquipmentHandler::PlayAudio(SoundPlayer& sound, float volume, ItemSelection::Method method) {
    // Set on every call, since TargetPlayGroup is public and may have changed since the last
    // sound.
    m_AudioSource->SetGroup(TargetPlayGroup);
    sound.Play(method, m_AudioSource, volume);
}

void EquipmentHandler::PlayDelayedSound(DelayedSound& sound) {
    // The due time is absolute: a delay of 0.25 asked for at 10 seconds plays on the first frame
    // at or after 10.25.
    m_QueuedSounds.push_back({&sound, Time::Now() + sound.GetDelay()});
}

void EquipmentHandler::PlaySounds(std::span<DelayedSound> sounds) {
    for (DelayedSound& sound : sounds)
        PlayDelayedSound(sound);
}

void EquipmentHandler::PlayCameraForce(const DelayedCameraForce& force) {
    m_QueuedCamForces.push_back({force, Time::Now() + force.Delay});
}

void EquipmentHandler::PlayCameraForces(std::span<const DelayedCameraForce> forces) {
    for (const DelayedCameraForce& force : forces)
        PlayCameraForce(force);
}

void EquipmentHandler::OnInventoryChanged() {
    if (m_CurrentItem)
        m_CurrentItem->UpdateAmmoInfo();
}

// Common end of both kinds of use. A success renews the time that EndUseWhenQuiet counts from and
// opens UsingItem before the item hears of it; ItemUsed goes out for failures as well.
bool EquipmentHandler::ReportUse(bool succeeded, bool continuous) {
    if (succeeded) {
        m_LastUseTime = Time::Now();
        UsingItem.ForceStart();
        m_CurrentItem->OnUseStart();
    }
    ItemUsed.Send(succeeded, continuous);
    return succeeded;
}

void EquipmentHandler::EndUseWhenQuiet() {
    if (!m_CurrentItem || !UsingItem.Active())
        return;
    // Twice the item's interval, but at most 0.3 seconds. An interval of 0.1 allows a pause of
    // 0.2, so steady fire stays one run; an interval of 0.5 would give 1.0 and is cut to 0.3, so
    // each use ends by itself.
    const float pause = Clamp(2.0f * m_CurrentItem->GetTimeBetweenUses(), 0.0f, LongestPauseInUse);
    if (Time::Now() <= m_LastUseTime + pause)
        return;
    // Stop listeners run here, before the item's own OnUseEnd; one of them gives the motion
    // springs back their state's settings.
    UsingItem.ForceStop();
    m_CurrentItem->OnUseEnd();
}

}  // namespace hg

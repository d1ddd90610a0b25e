/*
 * Alternates between hunting and lying stunned, with stunState as the switch that OnFrame reads.
 * Hits reach TakeDamage and fill a meter; once it overflows, EnterStunState knocks the monster
 * down, LieStunned waits out StunTime and StandUp restores the flags. The CanChangeHP gate on the
 * health component opens only during a stun with the flamethrower equipped. Attacks run as tasks
 * across frames, so playNotBreakableAnimation keeps the hunt from starting another. Load switches
 * the agent off, which also suspends OnFrame until the body has settled.
 */
#include "world/monsters/ai/HollowgrinAI.h"

#include "engine/base/Fault.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "shell/saves/DataHandler.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/body/HollowgrinAnimations.h"
#include "world/monsters/body/HollowgrinSounds.h"
#include "world/player/PlayerActionSystem.h"
#include "world/player/PlayerSystemCore.h"
#include "world/props/BreakableComponent.h"

#include <cmath>

namespace hg {
namespace {

/// Long enough for the body to settle where it was put before the agent takes hold of it again.
constexpr int LoadSettleMilliseconds = 500;

// "Health" becomes "Hollowgrin_Health". Changing the prefix or a name makes records in existing
// slots unfindable.
std::string KeyOf(std::string_view name) {
    return std::string(HollowgrinAI::SaveTagPrefix) + std::string(name);
}

const std::string TransformKey = KeyOf("Transform");
const std::string HealthKey = KeyOf("Health");
const std::string StunKey = KeyOf("Stun");
const std::string FallenKey = KeyOf("Fallen");

}  // namespace

void HollowgrinAI::Describe(Type<HollowgrinAI>& type) {
    type.Base<StrikingAI>();
    type.Field("nearSoundChance", &HollowgrinAI::nearSoundChance);
    type.Field("farDistance", &HollowgrinAI::farDistance);
    type.Field("farSoundsRate", &HollowgrinAI::farSoundsRate);
    type.Field("stunedGetHitRate", &HollowgrinAI::stunedGetHitRate);
    type.Field("breakeRadius", &HollowgrinAI::breakeRadius);
    type.Field("breakePointer", &HollowgrinAI::breakePointer);
    type.Field("damageToStun", &HollowgrinAI::damageToStun);
    type.Field("StunTime", &HollowgrinAI::StunTime);
    type.Field("StunExitTime", &HollowgrinAI::StunExitTime);
    type.Field("stuning", &HollowgrinAI::stuning);
    type.State("stunState", &HollowgrinAI::stunState);
    type.State("stunExitMode", &HollowgrinAI::stunExitMode);
    type.State("Stunned", &HollowgrinAI::Stunned);
    type.State("DamageToStun", &HollowgrinAI::DamageToStun);
    type.State("CurrentDamageToStun", &HollowgrinAI::CurrentDamageToStun);
    type.State("LastAttackTime", &HollowgrinAI::LastAttackTime);
    type.State("IsPlayerNear", &HollowgrinAI::IsPlayerNear);
    type.State("WasAttacked", &HollowgrinAI::WasAttacked);
}

void HollowgrinAI::SetupComplication(ComplicationType diffusity) {
    // Unlike the ordinary monster, it hunts on every difficulty.
    StrikingAI::SetupComplication(diffusity);
    // Replaces the default of 400 with the threshold for this difficulty.
    damageToStun = stuning.GetByDiffusity(diffusity);
}

// Before the first hit lastDamageTime is 0, so this returns the whole current time; WasAttacked
// tells the two cases apart.
float HollowgrinAI::LastAttackTime() const {
    return Time::Now() - lastDamageTime;
}

bool HollowgrinAI::IsPlayerNear() const {
    return player && Distance(GetTransform().Position(), player->Position()) < farDistance;
}

void HollowgrinAI::OnStart() {
    // Must come first: the base start calls FindComponents, which fills the vision and health used
    // below.
    StrikingAI::OnStart();
    vision->OnPlayerLost.AddListener({this, &HollowgrinAI::OnPlayerLosted});
    vision->OnPlayerPrelost.AddListener({this, &HollowgrinAI::OnPlayerInMemory});
    OnPatrolPointEnter.AddListener({this, &HollowgrinAI::OnPatrolPointComming});
    health->CanChangeHP = false;
    LockMoveOnPatrolPoints = true;
}

void HollowgrinAI::OnFrame() {
    // A load holds the agent off while it puts the body back.
    if (!agent->IsEnabled())
        return;
    CanRecieveDamageUpdate();
    // StandUp leaves stunState set while it waits, so stunExitMode has to divert these frames, or
    // LieStunned would start StandUp again on each of them.
    if (!stunState || stunExitMode)
        Hunt();
    else
        LieStunned();
}

// A missing player or data handler is kept as null and not looked up again each frame, so their
// users test for it.
void HollowgrinAI::FindComponents() {
    StrikingAI::FindComponents();
    sounds = Object().GetInChildren<HollowgrinSounds>();
    animations = Object().GetInChildren<HollowgrinAnimations>();
    const Ref<Player> prey = Find::First<Player>();
    player = prey ? &prey->GetTransform() : nullptr;
    data = Find::First<DataHandler>();
}

// Getting up still counts as stunned, so fire can hurt it until StandUp clears stunState.
void HollowgrinAI::CanRecieveDamageUpdate() const {
    health->CanChangeHP = stunState && PlayerFlamethrowerEquipped();
}

bool HollowgrinAI::PlayerFlamethrowerEquipped() const {
    if (!player)
        return false;
    const Ref<PlayerSystemCore> core = player->Object().Get<PlayerSystemCore>();
    return core && core->InventoryView().IsEquippedFlamethrower();
}

// CheckDamageOrigin and RunAtPlayer both zero dangerDirection but leave checkOrigin set. Clearing
// it here is what lets Patrol run again after a hit.
void HollowgrinAI::Hunt() {
    if (IsFreeToPursue()) {
        BeginPursuit(*sounds);
        PursuitPlayer();
    }
    // It does not stand searching after a hit, as the ordinary monster does: the walk toward the shot is enough.
    if (checkOrigin && dangerDirection == Vector3())
        checkOrigin = false;
    UpdateSounds();
    // The chase flag outlives a single frame without sight and drops in OnPlayerLosted; until then
    // the patrol must not give the agent other destinations.
    if (!playerPursiut)
        StrikingAI::OnFrame();
}

void HollowgrinAI::LieStunned() {
    if (Time::Now() - stunEnterTime > StunTime) {
        StandUp();
        return;
    }
    // Repeated each frame, because a strike whose blow had already landed clears this flag when
    // its clip ends, even if the monster fell meanwhile.
    playNotBreakableAnimation = true;
    // A strike cut short returns to PlayerAttack, which releases the agent, so it has to be
    // stopped again here.
    agent->SetStopped(true);
}

Task<> HollowgrinAI::StandUp() {
    stunExitMode = true;
    animations->SetStunState(false);
    co_await Wait::Milliseconds(ToMilliseconds(StunExitTime));

    // The flags change together only after the wait, so the monster can neither pursue nor fill
    // its meter while rising. Clearing lockMoving and playNotBreakableAnimation also releases what
    // an interrupted strike left set, and zeroing dangerDirection drops hits taken while lying.
    stunEnterTime = 0.0f;
    stunState = false;
    health->CanChangeHP = false;
    lockMoving = false;
    stunExitMode = false;
    checkOrigin = false;
    playNotBreakableAnimation = false;
    dangerDirection = Vector3();
    agent->SetStopped(true);
}

void HollowgrinAI::TakeDamage(const HealthEventData& hit) {
    StrikingAI::TakeDamage(hit);
    lastDamageTime = Time::Now();
    m_wasAttacked = true;

    // Damage arrives as a negative delta, hence the absolute value. The hit that fells the monster
    // takes this branch and does not light it, though PlayHitSound below already sees it as
    // stunned.
    if (!stunState)
        FillStunMeter(std::abs(hit.Delta));
    else if (PlayerFlamethrowerEquipped())
        animations->TargetBurning = 1.0f;
    PlayHitSound();
}

// The comparison is strict: with a threshold of 400, hits of 150 and 250 leave it standing at
// exactly 400, and the next damaging hit fells it. The excess is dropped, since EnterStunState
// empties the meter.
void HollowgrinAI::FillStunMeter(float damage) {
    currentDamageHolder += damage;
    if (currentDamageHolder > damageToStun)
        EnterStunState();
}

void HollowgrinAI::EnterStunState() {
    stunEnterTime = Time::Now();
    // Must be set before CanRecieveDamageUpdate below, which reads it.
    stunState = true;
    animations->SetStunState(true);
    lockMoving = true;
    // Narrowed at once, not on the next frame, or the rest of a shotgun's pellets would wound it unburnt.
    CanRecieveDamageUpdate();
    currentDamageHolder = 0.0f;
}

// The first hit only starts the clock. If a hit at 10 seconds draws a pause of 2, hits up to and
// including 12 are ignored here; a later one may cry and draws a new pause, even when the cry
// itself is withheld.
void HollowgrinAI::PlayHitSound() {
    const float now = Time::Now();
    const bool hasCried = lastDamageRecieved != 0.0f && nextDamageRecieveTime != 0.0f;
    if (hasCried && now - lastDamageRecieved <= nextDamageRecieveTime)
        return;
    if (hasCried) {
        // Lying, it has breath for a cry only while it burns.
        if (!stunState)
            sounds->PlayGetHitSound();
        else if (PlayerFlamethrowerEquipped())
            sounds->PlayFallenGetHitSound();
    }
    lastDamageRecieved = now;
    nextDamageRecieveTime = Random::ForSounds().Range(stunedGetHitRate.x, stunedGetHitRate.y);
}

// Runs only while no strike is in progress, so PlayerAttack cannot overlap itself. Without direct
// sight in striking range, the monster just turns toward the player.
void HollowgrinAI::PursuitPlayer() {
    if (!PlayerIsNear()) {
        RunAtPlayer();
        return;
    }
    FacePlayer();
    if (vision->IsDirectVisibled())
        PlayerAttack();
}

Task<> HollowgrinAI::PlayerAttack() {
    agent->SetStopped(true);
    animations->SetMoving(AIAnimations::Standing);
    // Over a dead player it stops and stands without striking; as no flag is raised, this check
    // repeats on each pursuing frame.
    if (Prey().Health.Get() <= 0.0f)
        co_return;
    animations->SetAttack(MonsterAnimations::RandomAttack);
    // The attack must be chosen first, because the length is read from the clip now current.
    co_await Strike(animations->CurrentAttackClip().Length());
    agent->SetStopped(false);
}

void HollowgrinAI::WindUp(float progress) {
    agent->SetStopped(true);
    StrikingAI::WindUp(progress);
}

// Props break whether the blow hit or missed.
void HollowgrinAI::DealBlow() {
    StrikingAI::DealBlow();
    BreakObjectsArroundWithPlayer();
}

// While the game holds the player locked, the blow counts as a miss.
bool HollowgrinAI::CanHitPlayer() const {
    return StrikingAI::CanHitPlayer() && !Prey().LockedByGame.Get();
}

void HollowgrinAI::BreakObjectsArroundWithPlayer() const {
    // breakePointer must be assigned, as it is read without a test on every blow.
    const Vector3 centre = breakePointer->Position();
    for (const Ref<BreakableComponent>& prop : Find::All<BreakableComponent>()) {
        if (!prop->IsBreaked() && Distance(prop->GetTransform().Position(), centre) < breakeRadius)
            prop->Break(Object(), Vector3());
    }
}

// The clock keeps running while the player is seen or near, so a roar may come on the first frame
// after that ends. The first eligible frame only starts the clock and draws a pause.
void HollowgrinAI::UpdateSounds() {
    if (vision->IsPlayerVisibled() || IsPlayerNear())
        return;
    if (nextFarSoundTime == 0.0f) {
        nextFarSoundTime = Time::Now();
        DrawFarSoundRate();
    }
    if (Time::Now() - nextFarSoundTime > generatedFarSoundRate) {
        sounds->PlayFarSound();
        nextFarSoundTime = Time::Now();
        DrawFarSoundRate();
    }
}

void HollowgrinAI::DrawFarSoundRate() {
    generatedFarSoundRate = Random::ForSounds().Range(farSoundsRate.x, farSoundsRate.y);
}

// The loss is announced at the earlier prelost event, while the chase flag falls only at
// OnPlayerLost.
void HollowgrinAI::OnPlayerInMemory() {
    PlayerActionSystem::Raise(&PlayerActionSystem::WhenPlayerLosted, this);
}

void HollowgrinAI::OnPatrolPointComming() const {
    animations->SetMoving(AIAnimations::Standing);
    if (!vision->IsPlayerVisibled() && IsPlayerNear() && Random::ForSounds().Value() <= nearSoundChance)
        sounds->PlayNearSound();
}

void HollowgrinAI::Dead() {
    animations->SetupBurn(1.0f, true);
    animations->SetEnabled(false);
    StrikingAI::Dead();
    RecordDeath();
    PlayerActionSystem::Raise(&PlayerActionSystem::OnPlayerKill, this);
}

void HollowgrinAI::RecordDeath() const {
    if (!data || !data->Current)
        return;
    // Straight to the disk: the slot that the player would continue must not bring it back.
    const SaveSlot& slot = *data->Current;
    Guarded(*this, [&slot] {
        // Zero health alone is enough: Load then returns before it reads the meter or the fallen
        // flag.
        SaveStore::Save(HealthKey, 0.0f, slot.MonstersFilePath());
        SaveStore::Commit(slot.FolderPath());
    });
}

// Running changes only the agent's speed; the animation is the walking one either way.
void HollowgrinAI::AnimatedMove(Vector3 target, bool isRunning) {
    StrikingAI::AnimatedMove(target, isRunning);
    animations->SetMoving(AIAnimations::Walking);
}

// Load reads the meter and fallen flag unchecked once it finds positive health, so these keys must
// be written together.
Task<> HollowgrinAI::Save(SaveSlot slot) {
    const SaveSlot::Path file = slot.MonstersFilePath();
    SaveStore::Save(TransformKey, GetTransform(), file);
    SaveStore::Save(HealthKey, health->Health, file);
    SaveStore::Save(StunKey, currentDamageHolder, file);
    SaveStore::Save(FallenKey, stunState, file);
    co_return;
}

Task<> HollowgrinAI::Load(SaveSlot slot) {
    const SaveSlot::Path file = slot.MonstersFilePath();
    agent->SetEnabled(false);
    // Once the body is gone nothing saves it, so a slot saved after that has no keys of it, or only the mark of its
    // death.
    const bool hasRecord = SaveStore::HasKey(HealthKey, file);
    const float saved = hasRecord ? SaveStore::Load<float>(HealthKey, file) : 0.0f;
    // A slot holding only the death mark has no transform to read, so the body stays where it is.
    if (saved > 0.0f || SaveStore::HasKey(TransformKey, file))
        SaveStore::LoadInto(TransformKey, file, GetTransform());
    health->Health = saved;
    // A dead monster leaves with the agent still disabled, which keeps OnFrame idle.
    if (saved <= 0.0f)
        co_return;

    currentDamageHolder = SaveStore::Load<float>(StunKey, file);
    // A restored stun lasts its full StunTime again, because the elapsed part is not saved.
    // EnterStunState empties the meter just loaded.
    if (SaveStore::Load<bool>(FallenKey, file))
        EnterStunState();
    co_await Wait::Milliseconds(LoadSettleMilliseconds);
    // Health is checked again because the monster may have died during the wait.
    if (!health->IsDead())
        agent->SetEnabled(true);
}

}  // namespace hg

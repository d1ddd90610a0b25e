/*
 * Runs the player's death and return. A health of 0 switches the listed parts off, turns the head
 * into a loose physical body, hangs the camera on it and starts a timed routine. That routine
 * either starts the active scene again or undoes each of these steps in place. The undoing relies
 * on the camera and head poses that `OnCreate` records while both are still where the scene put
 * them.
 */
#include "framework/core/vitals/PlayerDeath.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Wait.h"
#include "framework/core/camera/PostProcessingManager.h"
#include "framework/core/game/GameManager.h"

namespace hg {
namespace {

constexpr float HeadPushPerSpeed = 0.5f;
constexpr float HeadTorqueRange = 35.0f;

void Switch(SceneObject& object, bool isOn) {
    object.SetActive(isOn);
}

// Takes colliders as well, through their base class, so the two templates below can serve all
// three lists.
void Switch(Component& component, bool isOn) {
    component.SetEnabled(isOn);
}

template <class T>
void SwitchOff(const std::vector<Ref<T>>& things, std::string_view kind) {
    for (const Ref<T>& thing : things) {
        if (thing)
            Switch(*thing, false);
        else
            Log::Warning("Check out PlayerDeath for missing references, {} reference was found null!", kind);
    }
}

// Skips empty entries without a word, as `SwitchOff` has already warned of them at the death.
template <class T>
void SwitchOn(const std::vector<Ref<T>>& things) {
    for (const Ref<T>& thing : things) {
        if (thing)
            Switch(*thing, true);
    }
}

Vector3 RandomTorque() {
    // Taking off 0.5 centres the range, so that the head can turn either way: a random value of 0
    // gives -17.5 on its axis, and 1 gives 17.5.
    return (Vector3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * HeadTorqueRange;
}

}  // namespace

void PlayerDeath::Describe(Type<PlayerDeath>& type) {
    type.Field("m_Camera", &PlayerDeath::m_Camera);
    type.Field("m_AudioSource", &PlayerDeath::m_AudioSource);
    type.Field("m_DeathAudio", &PlayerDeath::m_DeathAudio);
    type.Field("m_ObjectsToDisable", &PlayerDeath::m_ObjectsToDisable);
    type.Field("m_BehavioursToDisable", &PlayerDeath::m_BehavioursToDisable);
    type.Field("m_CollidersToDisable", &PlayerDeath::m_CollidersToDisable);
    type.Field("m_HeadCollider", &PlayerDeath::m_HeadCollider);
    type.Field("m_HeadRigidbody", &PlayerDeath::m_HeadRigidbody);
    type.Field("m_RespawnDuration", &PlayerDeath::m_RespawnDuration);
    type.Field("m_RestartSceneOnRespawn", &PlayerDeath::m_RestartSceneOnRespawn);
}

void PlayerDeath::OnLoad() {
    Value<float>& health = GetPlayer()->Health;
    // Removing first keeps a repeated call from adding a second listener, which would run the
    // whole death twice.
    health.RemoveChangeListener({this, &PlayerDeath::OnChanged_Health});
    health.AddChangeListener({this, &PlayerDeath::OnChanged_Health});
}

void PlayerDeath::OnCreate() {
    OnLoad();
    const Transform& camera = m_Camera->GetTransform();
    // The poses are local, so they mean something only together with this parent.
    m_CameraStartParent = camera.Parent();
    m_CameraStartRotation = camera.LocalRotation();
    m_CameraStartPosition = camera.LocalPosition();
    m_HeadHitboxStartPosition = m_HeadCollider->GetTransform().LocalPosition();
    m_HeadHitboxStartRotation = m_HeadCollider->GetTransform().LocalRotation();
}

void PlayerDeath::OnChanged_Health(float health) {
    if (health != 0.0f)
        return;
    On_Death();
    // Done after `On_Death`, which has put the head back at its starting pose. From here the
    // camera goes wherever the head rolls.
    m_Camera->GetTransform().SetParent(m_HeadCollider->GetTransform());
}

void PlayerDeath::On_Death() {
    m_DeathAudio.Play(ItemSelection::Method::Random, m_AudioSource);
    SwitchOff(m_ObjectsToDisable, "an object");
    SwitchOff(m_BehavioursToDisable, "a behaviour");
    SwitchOff(m_CollidersToDisable, "a collider");
    DropHead();
    PostProcessingManager::Instance()->DoDeathAnim();
    GetPlayer()->Death.Send();
    StartRoutine(RespawnLater());
}

// The order matters: a kinematic body ignores forces, so it is released before the push and the
// torque. As a trigger, the collider would fall through the ground. The push is half the player's
// velocity, so a speed of 4 gives a force of 2 in the direction of travel.
void PlayerDeath::DropHead() {
    PutHeadBack();
    m_HeadCollider->SetTrigger(false);
    m_HeadRigidbody->SetKinematic(false);
    m_HeadRigidbody->AddForce(GetPlayer()->Velocity.Get() * HeadPushPerSpeed);
    m_HeadRigidbody->AddLocalTorque(RandomTorque());
}

void PlayerDeath::PutHeadBack() {
    Transform& head = m_HeadCollider->GetTransform();
    head.SetLocalPosition(m_HeadHitboxStartPosition);
    head.SetLocalRotation(m_HeadHitboxStartRotation);
}

Routine PlayerDeath::RespawnLater() {
    // The player stays dead for this long, with the listed parts off.
    co_await Wait::Seconds(m_RespawnDuration);
    if (m_RestartSceneOnRespawn)
        GameManager::Instance()->StartGame(GameManager::ActiveScene);
    else
        RespawnInPlace();
}

// Position, camera and head are put right before the parts come back on. `Respawn` goes out last,
// so its listeners find the vitals already full.
void PlayerDeath::RespawnInPlace() {
    GameManager::Instance()->SetPlayerPosition();
    RestoreCameraAndHead();
    PostProcessingManager::Instance()->RestoreDefaultProfile();
    SwitchOn(m_ObjectsToDisable);
    SwitchOn(m_BehavioursToDisable);
    SwitchOn(m_CollidersToDisable);

    Player& player = *GetPlayer();
    // Keeps movement held at the moment of death from carrying over into the new life.
    player.MoveInput.Set({});
    // Set directly, because a request through `ChangeHealth` is refused while the health is 0. The
    // listener in this class ignores the change, as the new value is not 0.
    player.Health.Set(FullVital);
    player.Stamina.Set(FullVital);
    player.Radiation.Set(0.0f);
    player.Respawn.Send();
}

void PlayerDeath::RestoreCameraAndHead() {
    Transform& camera = m_Camera->GetTransform();
    // The parent comes first, since the stored rotation and position are relative to it.
    camera.SetParent(m_CameraStartParent);
    camera.SetLocalRotation(m_CameraStartRotation);
    camera.SetLocalPosition(m_CameraStartPosition);

    m_HeadCollider->SetTrigger(true);
    // Stops physics from moving the head before it is put back in place.
    m_HeadRigidbody->SetKinematic(true);

    // Left where it rolled, it would be swung about on an unseen pole, through triggers that the player is not in.
    PutHeadBack();
}

}  // namespace hg

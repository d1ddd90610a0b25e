#pragma once

#include "engine/base/Rotation.h"
#include "engine/time/Routine.h"
#include "framework/core/entity/Player.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

class Collider;
class RigidBody;

/// At a health of 0 it lets the head fall with the camera on it. After a wait in scaled time it brings the player back
/// at a spawn point, or loads the level again.
class PlayerDeath final : public PlayerComponent {
public:
    static void Describe(Type<PlayerDeath>& type);

    /// Makes sure that it listens to the health, once.
    void OnLoad();

private:
    void OnCreate() override;

    void OnChanged_Health(float health);
    void On_Death();
    void DropHead();
    void PutHeadBack();
    Routine RespawnLater();
    void RespawnInPlace();
    void RestoreCameraAndHead();

    Ref<SceneObject> m_Camera;
    Ref<AudioSource> m_AudioSource;
    SoundPlayer m_DeathAudio;

    // Off from the death to the respawn.
    std::vector<Ref<SceneObject>> m_ObjectsToDisable;
    std::vector<Ref<Component>> m_BehavioursToDisable;
    std::vector<Ref<Collider>> m_CollidersToDisable;

    // In life a trigger on a kinematic body.
    Ref<Collider> m_HeadCollider;
    Ref<RigidBody> m_HeadRigidbody;

    float m_RespawnDuration = 5.0f;  ///< Seconds.
    bool m_RestartSceneOnRespawn = false;

    Ref<Transform> m_CameraStartParent;
    Quaternion m_CameraStartRotation;
    Vector3 m_CameraStartPosition;
    Vector3 m_HeadHitboxStartPosition;
    Quaternion m_HeadHitboxStartRotation;
};

}  // namespace hg

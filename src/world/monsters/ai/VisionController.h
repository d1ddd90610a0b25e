#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "engine/scene/Layers.h"

namespace hg {

/// A monster's sight: a level cone, a close radius all round, a line of sight and a short memory.
/// Outside both the cone and the radius nothing is tested, so a player who was seen stays seen.
class VisionController final : public Component {
public:
    static void Describe(Type<VisionController>& type);

    /// Seen now, or still remembered.
    bool IsPlayerVisibled() const { return _isPlayerVisibled; }
    /// Turning it off succeeds only once the memory has run out.
    void SetIsPlayerVisibled(bool visible);
    /// Seconds since the player was last seen.
    float MemoredTime() const;

    /// Whether nothing lies between the head and the player, whatever the angle and the distance.
    bool CheckPlayerVisible() const;
    bool IsDirectVisibled() const { return CheckPlayerVisible(); }

    float DistanceOfView = 60.0f;
    float AggressiveRadius = 5.0f;
    float AngleOfView = 35.0f;  ///< Degrees to either side.
    bool SphereCast = false;
    float SphereRadius = 0.0f;
    float MemoryTime = 5.0f;
    LayerMask CheckingLayer{1};  ///< What blocks sight.
    Hook<> OnPlayerPrelost;      ///< In every frame in which the player is hidden but remembered.
    Hook<> OnPlayerLost;
    Hook<> OnPlayerEnter;
    Ref<Transform> head;
    Ref<Transform> target;  ///< The player's object, with its character controller.

private:
    void OnFrame() override { BuildZone(); }
    void BuildZone();
    void Look();

    float lastPlayerExitTime = 0.0f;  ///< Game time at which the player was last seen.
    bool _isPlayerVisibled = false;
    float _visionAngle = 0.0f;          ///< Degrees between the level forward and the level way to the target.
    mutable Vector3 _debugTargetPoint;  ///< Where the last line of sight was aimed.
};

}  // namespace hg

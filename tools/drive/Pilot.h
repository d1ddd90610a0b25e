#pragma once

#include "drive/Controls.h"

#include <vector>

namespace hg {

class Expectation;
class Playthrough;
class SceneObject;

/// Steers the player through the player's own controls, and lets go of them when it is done.
/// What it cannot manage is a `Failure`.
class Pilot {
public:
    explicit Pilot(Playthrough& playthrough);

    /// Looks at the middle of the object's first collider, or else at its origin.
    void Face(const Ref<SceneObject>& target);

    /// Walks until it is within `reach` metres of the object, and comes to a stand.
    void Walk(const Ref<SceneObject>& target, float reach);

    /// Keeps the view on the object and fires whenever it is in the sights, reloading as the magazine runs dry,
    /// until the object is gone or `done` is met.
    void Shoot(const Ref<SceneObject>& target, const Expectation& done, float seconds);

    /// Shoots the nearest living monster in sight within `reach` metres, and the next, until there are none.
    void Fight(float seconds, float reach);

private:
    Vector3 Feet() const;
    Vector2 TurnToFace(const SceneObject& target) const;

    /// The pitch and yaw that are still to be turned, in degrees.
    Vector2 TurnTo(Vector3 direction) const;
    bool HasReached(const SceneObject& target, float reach) const;

    /// The next corner of the way over the navigation mesh, or the goal itself where there is none.
    Vector3 NextStop(Vector3 goal) const;
    void StepToward(Vector3 stop);
    void ComeToRest();

    /// A dead player fires no more, and a fight that goes on would only wait for its time to run out.
    void ThrowIfDead(const SceneObject& foe) const;
    /// One frame of turning to the target and pulling the trigger while it is in the sights.
    void FireAt(const SceneObject& target);
    Ref<SceneObject> NearestFoe(float reach) const;

    Playthrough& m_playthrough;
    Ref<MouseLook> m_look;
    std::unique_ptr<Controls> m_controls;
    bool m_isPulled = false;
    bool m_isReloading = false;
};

}  // namespace hg

#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Hit.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <vector>

namespace hg {

struct PhysicsWorld;

/// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

/// Answers questions about the colliders as they are at this very moment, and steps the bodies.
///
/// A cast finds the nearest collider in its way, leaving out any that it starts inside and the backs of triangles.
/// Its direction may have any length and its distance may be infinite. With no direction, or a NaN, it finds nothing.
class Physics final : public Service<Physics> {
public:
    Physics();
    ~Physics();

    static std::optional<Hit> CastRay(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::Everything(),
                                      Triggers triggers = Triggers::Hit);

    static std::optional<Hit> CastLine(Vector3 from, Vector3 to, LayerMask layers = LayerMask::Everything(),
                                       Triggers triggers = Triggers::Hit);

    static std::optional<Hit> CastSphere(const Ray& ray, float radius, float maxDistance,
                                         LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit);

    /// Replaces the contents of `found` with the colliders that reach into the sphere, in scene order.
    static void OverlapSphere(Vector3 center, float radius, std::vector<Ref<Collider>>& found,
                              LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit);

    /// From now on the two pass through each other unnoticed. Casts still see both.
    static void IgnoreCollisions(Collider& a, Collider& b);

    /// Metres per second squared.
    static Vector3 Gravity();

    /// Puts the bodies where the simulation has them, for the components' physics step to see.
    void BeginStep();

    /// Simulates one step, and then tells the listeners.
    void FinishStep();

    /// Puts the bodies between their last two steps, where this frame shows them.
    void Interpolate();

private:
    friend struct PhysicsWorld;

    std::unique_ptr<PhysicsWorld> m_world;
};

void RegisterPhysicsComponents();

}  // namespace hg

#pragma once

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace hg {

class ColliderIndex;
class Proxy;

/// The scenery, the kinematic bodies and the characters that are near a simulated body. Bullet visits all that it
/// knows in every step, so it gets to know only these.
class Obstacles {
public:
    /// Metres around a body within which it keeps its obstacles.
    static constexpr float Reach = 0.3f;

    explicit Obstacles(btCollisionWorld& world);
    ~Obstacles();

    /// Does nothing for one that is already there.
    void Admit(Proxy& proxy);
    void Move(const Proxy& proxy);
    void Dismiss(Proxy& proxy);

    /// Looks at the next one in turn, and dismisses it if no body is near.
    void Weed(const ColliderIndex& index);

private:
    btCollisionWorld& m_world;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
    std::size_t m_turn = 0;
};

}  // namespace hg

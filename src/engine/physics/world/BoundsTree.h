#pragma once

#include "engine/physics/shapes/Bullet.h"
#include "engine/physics/shapes/Proximity.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace hg {

class Proxy;

/// Finds proxies by their bounds, and may offer some that only come near. A visit must leave the tree as it is.
class BoundsTree {
public:
    btDbvtNode* Insert(Proxy& proxy, const Bounds& bounds);
    void Move(btDbvtNode& leaf, const Bounds& bounds);
    void Remove(btDbvtNode& leaf) { m_tree.remove(&leaf); }

    /// Builds the tree afresh if much of it is new: scenery that is added row by row leaves it lopsided.
    void Tidy();

    template <class Visit>
    void ForEachIn(const Bounds& bounds, const Visit& visit) const {
        const btDbvtVolume volume = ToVolume(bounds);
        Walk(m_tree.m_root, [&](const btDbvtVolume& each) { return Intersect(each, volume); }, visit);
    }

    /// The visits may shorten the sweep.
    template <class Visit>
    void ForEachAlong(const Sweep& sweep, const Visit& visit) const {
        const auto isOnTheWay = [&](const btDbvtVolume& each) {
            return Crossing(sweep, {FromBullet(each.Mins()), FromBullet(each.Maxs())}).has_value();
        };
        Walk(m_tree.m_root, isOnTheWay, visit);
    }

private:
    static btDbvtVolume ToVolume(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
    }

    /// Bullet's own walks put their stacks on the heap.
    template <class Accept, class Visit>
    static void Walk(const btDbvtNode* node, const Accept& accept, const Visit& visit) {
        for (; node && accept(node->volume); node = node->childs[1]) {
            if (node->isleaf())
                return visit(*static_cast<Proxy*>(node->data));
            Walk(node->childs[0], accept, visit);
        }
    }

    btDbvt m_tree;
    int m_newLeaves = 0;
};

}  // namespace hg

#pragma once

#include "engine/physics/world/BoundsTree.h"
#include "engine/physics/world/Proxy.h"

#include <array>
#include <bit>
#include <span>

namespace hg {

/// Finds the colliders of the world by place. Each layer has a tree of its own and catches up on its own, so a
/// question about the ground pays nothing for the bones that have moved. Searches see what the last `CatchUp` saw.
class ColliderIndex {
public:
    struct Found {
        Proxy* Target;
        Touch Where;
    };

    void MarkStale(Proxy& proxy);
    void CatchUp(LayerMask layers);

    void Insert(Proxy& proxy);
    void Move(Proxy& proxy);

    /// Takes it out of every tree and list that it is in.
    void Forget(Proxy& proxy);

    /// Those that have entered or moved since `ClearChanges`.
    std::span<Proxy* const> Changed() const { return m_changed; }
    static bool HasChanged(const Proxy& proxy) { return proxy.m_changedSlot >= 0; }
    void ClearChanges();

    template <class Visit>
    void ForEachIn(const Bounds& bounds, LayerMask layers, const Visit& visit) const {
        ForEachLayer(layers, [&](int layer) { m_trees[layer].ForEachIn(bounds, visit); });
    }

    /// Only the few that care what comes near them: triggers, and the parts of simulated bodies.
    template <class Visit>
    void ForEachWatchfulIn(const Bounds& bounds, const Visit& visit) const {
        m_watchful.ForEachIn(bounds, visit);
    }

    template <class Accept>
    std::optional<Found> FirstAlong(Sweep sweep, LayerMask layers, const Accept& accept) const {
        std::optional<Found> first;
        const auto test = [&](Proxy& proxy) {
            if (const auto touch = accept(proxy) ? proxy.GetShape().FirstTouch(sweep) : std::nullopt) {
                first = {&proxy, *touch};
                sweep.Length = touch->Distance;
            }
        };
        ForEachLayer(layers, [&](int layer) { m_trees[layer].ForEachAlong(sweep, test); });
        return first;
    }

private:
    using Queue = std::vector<Proxy*>;

    template <class Visit>
    void ForEachLayer(LayerMask layers, const Visit& visit) const {
        for (std::uint32_t bits = layers.Bits & m_usedLayers.Bits; bits != 0; bits &= bits - 1)
            visit(std::countr_zero(bits));
    }

    /// A proxy remembers its place in a queue in `slot`, or -1.
    static void Enqueue(Queue& queue, Proxy& proxy, int Proxy::* slot);
    static void Dequeue(Queue& queue, Proxy& proxy, int Proxy::* slot);

    std::array<BoundsTree, Layers::Count> m_trees;
    std::array<Queue, Layers::Count> m_stale;
    BoundsTree m_watchful;
    Queue m_changed;
    LayerMask m_usedLayers;
};

}  // namespace hg

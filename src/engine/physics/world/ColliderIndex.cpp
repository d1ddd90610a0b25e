/*
 * Files each collider's bounds in the tree of its layer and queues the proxies that are out of
 * date or have changed. `MarkStale` only queues a proxy, and `CatchUp` refreshes those of the
 * layers asked for. `Insert` and `Move` write bounds to the trees and list the proxy as changed
 * until `ClearChanges`. Each proxy holds its own leaves and queue slots, so it can be taken out
 * without a search.
 */
#include "engine/physics/world/ColliderIndex.h"

#include <utility>

namespace hg {

void ColliderIndex::MarkStale(Proxy& proxy) {
    // `ForEachLayer` skips layers that are not in this mask, so a proxy must be marked before
    // `CatchUp` or a search can reach its layer.
    m_usedLayers.Bits |= LayerMask::Of(proxy.m_layer).Bits;
    Enqueue(m_stale[proxy.m_layer.Index], proxy, &Proxy::m_staleSlot);
}

void ColliderIndex::CatchUp(LayerMask layers) {
    ForEachLayer(layers, [this](int layer) {
        Queue& stale = m_stale[layer];
        while (!stale.empty()) {
            Proxy& proxy = *stale.back();
            // It leaves the queue first, since `Enqueue` ignores a proxy that still holds a slot.
            Dequeue(stale, proxy, &Proxy::m_staleSlot);
            proxy.Refresh();
        }
        m_trees[layer].Tidy();
    });
    m_watchful.Tidy();
}

void ColliderIndex::Insert(Proxy& proxy) {
    const Bounds& bounds = proxy.GetShape().WorldBounds();
    proxy.m_leaf = m_trees[proxy.m_layer.Index].Insert(proxy, bounds);
    if (proxy.IsTrigger() || proxy.PartOf())
        proxy.m_watchfulLeaf = m_watchful.Insert(proxy, bounds);
    Enqueue(m_changed, proxy, &Proxy::m_changedSlot);
}

void ColliderIndex::Move(Proxy& proxy) {
    const Bounds& bounds = proxy.GetShape().WorldBounds();
    m_trees[proxy.m_layer.Index].Move(*proxy.m_leaf, bounds);
    if (proxy.m_watchfulLeaf)
        m_watchful.Move(*proxy.m_watchfulLeaf, bounds);
    Enqueue(m_changed, proxy, &Proxy::m_changedSlot);
}

void ColliderIndex::Forget(Proxy& proxy) {
    if (proxy.m_leaf)
        m_trees[proxy.m_layer.Index].Remove(*std::exchange(proxy.m_leaf, nullptr));
    if (proxy.m_watchfulLeaf)
        m_watchful.Remove(*std::exchange(proxy.m_watchfulLeaf, nullptr));
    Dequeue(m_stale[proxy.m_layer.Index], proxy, &Proxy::m_staleSlot);
    Dequeue(m_changed, proxy, &Proxy::m_changedSlot);
}

void ColliderIndex::ClearChanges() {
    for (Proxy* proxy : m_changed)
        proxy->m_changedSlot = -1;
    m_changed.clear();
}

void ColliderIndex::Enqueue(Queue& queue, Proxy& proxy, int Proxy::* slot) {
    if (proxy.*slot >= 0)
        return;
    proxy.*slot = static_cast<int>(queue.size());
    queue.push_back(&proxy);
}

void ColliderIndex::Dequeue(Queue& queue, Proxy& proxy, int Proxy::* slot) {
    if (proxy.*slot < 0)
        return;
    // The last entry fills the gap: taking B out of [A, B, C] leaves [A, C], with C's slot now 1.
    queue.back()->*slot = proxy.*slot;
    queue[proxy.*slot] = queue.back();
    queue.pop_back();
    proxy.*slot = -1;
}

}  // namespace hg

/*
 * Sorts one view's draw calls into an opaque and a blended list. `Begin` must come first, since
 * `Add` measures distances from the view that it stores, and `Sort` last.
 */
#include "engine/render/DrawQueue.h"

#include "engine/model/Material.h"

#include <algorithm>
#include <tuple>

namespace hg {

void DrawQueue::Begin(const View& view) {
    m_view = view;
    m_opaque.clear();
    m_blended.clear();
}

void DrawQueue::Add(const DrawItem& item) {
    const float distance = Distance(m_view.Eye(), item.Bounds.Center());
    // A NaN depth would break the strict ordering that `std::sort` relies on.
    if (!IsFinite(distance))
        return;
    // Blended depths are negated, so the same ascending sort puts an item at 9 m (-9) before one
    // at 2 m (-2).
    if (!item.Material->IsBlended())
        m_opaque.push_back({item, distance, m_opaque.size()});
    else if (!m_view.IsForShadow)
        m_blended.push_back({item, -distance, m_blended.size()});
}

void DrawQueue::Sort() {
    const auto isEarlier = [](const Entry& a, const Entry& b) {
        return std::tie(a.Item.Order, a.Depth, a.Arrival) < std::tie(b.Item.Order, b.Depth, b.Arrival);
    };
    std::sort(m_opaque.begin(), m_opaque.end(), isEarlier);
    std::sort(m_blended.begin(), m_blended.end(), isEarlier);
}

}  // namespace hg

#include "engine/physics/world/BoundsTree.h"

#include <utility>

namespace hg {
namespace {

/// Metres of room around whatever has moved, so that it need not be sorted in again after every small move.
constexpr float Leeway = 0.2f;

constexpr int FewLeaves = 64;

/// Groups up to this size are paired off by brute force.
constexpr int BruteForceGroup = 4;

}  // namespace

btDbvtNode* BoundsTree::Insert(Proxy& proxy, const Bounds& bounds) {
    ++m_newLeaves;
    return m_tree.insert(ToVolume(bounds), &proxy);
}

void BoundsTree::Move(btDbvtNode& leaf, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    m_tree.update(&leaf, volume, Leeway);
}

void BoundsTree::Tidy() {
    const int newLeaves = std::exchange(m_newLeaves, 0);
    if (newLeaves > FewLeaves && newLeaves > m_tree.m_leaves / 4)
        m_tree.optimizeTopDown(BruteForceGroup);
}

}  // namespace hg

/*
 * Keeps the table of slots that tells whether a Handle is alive. Acquire copies a slot's
 * generation into the handle; Release raises the slot's own, which kills every copy at once, and
 * chains the slot into a free list for reuse.
 */
#include "engine/base/Tracked.h"

#include "engine/base/TypeName.h"

#include <vector>

namespace hg {

// Constant initialization lets statics elsewhere use handles before this file's dynamic
// initialization.
constinit Handle::Slot Handle::s_unusedSlot;
constinit Handle::Slot* Handle::s_slots = &s_unusedSlot;
constinit std::uint32_t Handle::s_firstFree = 0;

std::uint32_t Handle::TakeFreeSlot() {
    // Slot 0 doubles as the end of the free list.
    if (const std::uint32_t slot = s_firstFree) {
        s_firstFree = s_slots[slot].NextFree;
        return slot;
    }
    // Never freed: statics that hold references may be destroyed in any order.
    static auto& table = *new std::vector<Slot>(1);
    table.emplace_back();
    // Growth may move the table, so the pointer is renewed each time.
    s_slots = table.data();
    return static_cast<std::uint32_t>(table.size() - 1);
}

Handle Handle::Acquire(Tracked& target) {
    Handle handle;
    handle.m_slot = TakeFreeSlot();
    handle.m_generation = s_slots[handle.m_slot].Generation;
    s_slots[handle.m_slot].Target = &target;
    return handle;
}

void Handle::Release() const {
    if (!IsAlive())
        return;
    s_slots[m_slot] = {.Generation = m_generation + 1, .NextFree = s_firstFree};
    s_firstFree = m_slot;
}

std::string Tracked::Location() const {
    return ReadableName(typeid(*this));
}

}  // namespace hg

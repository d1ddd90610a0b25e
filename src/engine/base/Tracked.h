#pragma once

#include <cstdint>
#include <string>

namespace hg {

class Tracked;

/// A slot and a generation. It names one target for ever, and reads as dead once that target is gone.
class Handle {
public:
    /// A new handle to `target`, alive until it is released.
    static Handle Acquire(Tracked& target);

    /// Kills this handle and every copy of it. Releasing a dead handle does nothing.
    void Release() const;

    bool IsAlive() const { return s_slots[m_slot].Generation == m_generation; }

    /// Whether the handle once had a target and has lost it. A default handle never had one.
    bool HasExpired() const { return m_slot != 0 && !IsAlive(); }

    Tracked* Target() const { return IsAlive() ? s_slots[m_slot].Target : nullptr; }

    /// A number that no other handle of this run has; 0 for a default handle.
    std::uint64_t Number() const { return std::uint64_t{m_generation} << 32 | m_slot; }

    bool operator==(const Handle&) const = default;

private:
    struct Slot {
        Tracked* Target = nullptr;
        std::uint32_t Generation = 1;
        std::uint32_t NextFree = 0;
    };

    static std::uint32_t TakeFreeSlot();

    /// Slot 0 is never handed out, so a default handle is dead without a test of its own.
    static Slot s_unusedSlot;
    static Slot* s_slots;
    static std::uint32_t s_firstFree;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// The base of whatever a `Ref` can point at, a listener can belong to, or a task can be owned by.
/// A copy is a new thing: references to the original do not follow it.
class Tracked {
public:
    Tracked() : m_handle(Handle::Acquire(*this)) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Retire(); }

    Handle GetHandle() const { return m_handle; }

    /// Unique within this run, and different in the next.
    std::uint64_t InstanceNumber() const { return m_handle.Number(); }

    /// Where a person would find this thing, for the log: a path in the scene, a file, or at least its type.
    virtual std::string Location() const;

protected:
    /// Empties every reference now, for things whose memory outlives them.
    void Retire() { m_handle.Release(); }

private:
    Handle m_handle;
};

}  // namespace hg

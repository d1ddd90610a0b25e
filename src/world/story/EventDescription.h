#pragma once

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/time/Task.h"

#include <vector>

namespace hg {

/// A list to draw from.
template <class T>
struct ValueFromArray {
    static void Describe(Type<ValueFromArray>& type) { type.Field("Values", &ValueFromArray::Values); }

    bool CanMakeOperation() const { return !Values.empty(); }
    bool CheckIDInRange(int index) const { return index >= 0 && index < std::ssize(Values); }

    /// Both give `T`'s default when there is no such value.
    T GetValue(int index) const { return CheckIDInRange(index) ? Values.at(index) : T{}; }
    T GetRandom() const { return GetValue(Random::Range(0, static_cast<int>(Values.size()))); }

    std::vector<T> Values;
};

/// A remark on one situation. Nothing of it is saved.
struct EventDescription {
    static void Describe(Type<EventDescription>& type);

    bool IsOnce = false;
    ValueFromArray<int> ScenariosID;  ///< Indexes into the reaction speaker's scenarios. None silences the remark.
    bool WasUsed = false;
};

/// A remark that cools down after it has been made.
struct ResetableEventDescription : EventDescription, Tracked {
    static void Describe(Type<ResetableEventDescription>& type);

    /// Runs the cool-down.
    Task<> Reset();
    virtual void OnReset() {}

    float TimeReset = 0.0f;  ///< Scaled seconds.
    bool WaitReset = false;
};

}  // namespace hg

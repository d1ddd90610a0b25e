#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <vector>

namespace hg {

/// Where all agents stand at the start of a frame's walking, so that each can keep clear of those near it.
class Crowd {
public:
    struct Member {
        Vector3 Position;
        float Radius = 0.0f;
        bool IsStopped = false;
        float DistanceToGo = 0.0f;  ///< Infinite without a destination.
    };

    struct Advice {
        Vector3 Velocity;  ///< The wanted one, bent around whoever is in the way.
        Vector3 Shove;     ///< What would part it from those that it overlaps.
    };

    void Clear();

    /// Members are numbered from 0 in the order they are added.
    void Add(const Member& member);

    /// Whoever stands beyond `distanceLeft` is not in the way.
    Advice Advise(int member, Vector3 wantedVelocity, float distanceLeft) const;

private:
    /// The ground is cut into squares, which repeat after this many each way.
    static constexpr int GridSide = 32;
    static constexpr int Nobody = -1;

    struct Entry : Member {
        int NextInSquare = Nobody;
    };

    static int SquareAt(Vector3 position, int columnOffset = 0, int rowOffset = 0);

    /// Of two that touch, one goes first and the other gives way; as equals they would jam a doorway for good.
    bool GoesBefore(int member, int other) const;

    template <class Visit>
    void ForEachNear(int member, const Visit& visit) const;

    std::vector<Entry> m_entries;
    std::array<int, GridSide * GridSide> m_firstInSquare{};
};

}  // namespace hg

#pragma once

#include "engine/data/Context.h"

namespace hg {

/// The walker that a mesh is made for, in metres and degrees.
struct BakeSettings {
    static void Describe(Type<BakeSettings>& type);

    float AgentRadius = 0.3f;  ///< How far the mesh keeps from walls and drops.
    float AgentHeight = 2.0f;  ///< The headroom that it needs.
    float MaxSlope = 45.0f;
    float StepHeight = 0.4f;
    float CellSize = 0.15f;  ///< The grain of the mesh. Half the radius is a good choice.
};

}  // namespace hg

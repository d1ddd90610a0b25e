#pragma once

#include "engine/base/Rotation.h"

#include <cstdint>

namespace hg {

/// A PCG generator: a seed gives the same numbers on every platform. Effects that only decorate keep one of their
/// own, so that drawing or not drawing them leaves the course of the game alone.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    /// Within 0..1, both included.
    float Value();

    /// Leaves out the upper bound. Equal bounds give that bound; crossed ones count down from `min`.
    int Range(int min, int max);

    /// Includes both bounds, in either order.
    float Range(float min, float max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    /// Every orientation is as likely as any other.
    Quaternion Rotation();

private:
    std::uint32_t Next();

    std::uint64_t m_state = 0;
};

/// The one generator that serves the game, for the main thread only.
namespace Random {
/// Seeds the game's generator and, apart from it, the one for sounds.
void Seed(std::uint64_t seed);

/// For what is only heard: which clip plays, at what pitch and loudness, and when a monster growls. Drawing from it
/// or not leaves the game's own numbers alone, so that a footstep more or less does not change what a monster does.
RandomGenerator& ForSounds();

/// The game's own generator, for what takes one.
RandomGenerator& ForGame();

float Value();
int Range(int min, int max);
float Range(float min, float max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();
}  // namespace Random

}  // namespace hg

/*
 * Draws repeatable random numbers from a PCG generator, and shapes them into ranges, points and
 * rotations. Two shared generators serve the game and its sounds, so that playing a sound does not
 * shift the game's sequence. Each draw moves a generator on, so the order of calls decides the
 * results.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <bit>

namespace hg {
namespace {

RandomGenerator& GameGenerator() {
    // Built on first use, so it is ready whenever it is first asked for.
    static RandomGenerator generator;
    return generator;
}

/// Set apart from the game's seed, so that the two never run in step.
constexpr std::uint64_t SoundStream = 0x50554e44u;

RandomGenerator& SoundGenerator() {
    static RandomGenerator generator(SoundStream);
    return generator;
}

/// A point in the unit ball of a vector's dimension, by rejection: it needs no sine, whose last bit differs between
/// platforms. The very centre is left out so that the point has a direction.
template <typename V>
V PointInBall(RandomGenerator& generator) {
    constexpr float CentreSquared = 1e-8f;
    while (true) {
        V point;
        float lengthSquared = 0.0f;
        for (int axis = 0; axis < V::length(); ++axis) {
            point[axis] = generator.Range(-1.0f, 1.0f);
            lengthSquared += point[axis] * point[axis];
        }
        // Points in the corners of the cube are drawn again: (0.9, 0.9) has a squared length of
        // 1.62. The number of draws therefore varies.
        if (lengthSquared > CentreSquared && lengthSquared <= 1.0f)
            return point;
    }
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    Next();
    m_state += seed;
    // Mixes the seed through the state. Without this step, nearby seeds would often begin with the
    // same number.
    Next();
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t state = m_state;
    m_state = state * 6364136223846793005u + 1442695040888963407u;
    // The output comes from the state before the step, and its top five bits choose a rotation of
    // 0..31.
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

float RandomGenerator::Value() {
    constexpr std::uint32_t Largest = (1u << 24) - 1;  // A float holds 24 bits exactly.
    // Both ends can come up: 0 gives 0 and Largest gives 1.
    return static_cast<float>(Next() & Largest) / Largest;
}

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to 0..span-1, so max is left out: Range(0, 10) gives 0..9, and
    // Range(10, 0) gives 10..1. Equal ends give min, yet still use up a draw.
    const auto steps = static_cast<std::int64_t>((Next() * static_cast<std::uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

float RandomGenerator::Range(float min, float max) {
    // The ends may come in either order, and rounding must not carry the result past them.
    return Clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

Vector2 RandomGenerator::InsideUnitCircle() {
    return PointInBall<Vector2>(*this);
}

Vector3 RandomGenerator::InsideUnitSphere() {
    return PointInBall<Vector3>(*this);
}

Vector3 RandomGenerator::OnUnitSphere() {
    return Normalized(InsideUnitSphere());
}

Quaternion RandomGenerator::Rotation() {
    // A random direction in four dimensions, once normalised, favours no rotation.
    const auto point = PointInBall<Vector4>(*this);
    return Normalized(Quaternion(point.w, point.x, point.y, point.z));
}

void Random::Seed(std::uint64_t seed) {
    GameGenerator() = RandomGenerator(seed);
    // Reseeds both, so that one seed fixes the sounds' sequence too.
    SoundGenerator() = RandomGenerator(seed ^ SoundStream);
}

RandomGenerator& Random::ForSounds() {
    return SoundGenerator();
}

RandomGenerator& Random::ForGame() {
    return GameGenerator();
}

float Random::Value() {
    return GameGenerator().Value();
}

int Random::Range(int min, int max) {
    return GameGenerator().Range(min, max);
}

float Random::Range(float min, float max) {
    return GameGenerator().Range(min, max);
}

Vector2 Random::InsideUnitCircle() {
    return GameGenerator().InsideUnitCircle();
}

Vector3 Random::InsideUnitSphere() {
    return GameGenerator().InsideUnitSphere();
}

Vector3 Random::OnUnitSphere() {
    return GameGenerator().OnUnitSphere();
}

Quaternion Random::Rotation() {
    return GameGenerator().Rotation();
}

}  // namespace hg

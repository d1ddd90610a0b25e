#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/data/FloatRange.h"
#include "engine/particles/Effect.h"

#include <vector>

namespace hg {

template <class E>
class EnumType;

/// Where particles start. A cone and a box send them along the forward axis, and a sphere away from its centre.
enum class EmitterShape { Cone, Sphere, Box };
void Describe(EnumType<EmitterShape>& type);

/// Turned to the camera, drawn out along the motion, or lying level.
enum class ParticleFacing { Camera, Motion, Up };
void Describe(EnumType<ParticleFacing>& type);

/// Sparks, smoke, fire, a jet of water. It runs in scaled time and never touches the game's random numbers.
/// The object's scale along x scales all its lengths. Disabling it removes its particles.
class ParticleSystem final : public Effect {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning, and so do the systems below it. One that is not running stays idle.
    void Play();

    /// Ends the emission here and below. What has been emitted lives out its life.
    void Stop();

    /// Whether it is emitting or still has particles.
    bool IsPlaying() const { return IsAwake(); }
    bool IsEmitting() const { return m_isEmitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    float Duration = 1.0f;         ///< Seconds of emission, or of each round when it loops.
    float SpeedMultiplier = 1.0f;  ///< Scales the starting speed of particles to come.

private:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Life = 0.0f;  ///< 0 at birth, 1 at death.
        float Lifetime = 0.0f;
        float Size = 0.0f;
        float Angle = 0.0f;
        float Spin = 0.0f;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    Bounds Measure() const override;
    void AppendSprites(Sprites& sprites) const override;

    template <class Visit>
    void ForEachInTree(const Visit& visit);
    void Begin();
    void Emit(float seconds);
    void Spawn(float age);
    Ray PickStart();
    void Move(Particle& particle, float seconds, Vector3 gravity) const;
    Vector3 Gravity() const;
    Particle InWorld(Particle particle) const;
    Particle AsShown(const Particle& particle) const;
    float HalfLength(const Particle& shown) const;
    Color ColorAt(float life) const;

    bool m_playsOnEnable = true;
    bool m_isLooping = false;
    bool m_destroysObject = false;  ///< Its object goes when the last particle has died.
    int m_burst = 0;                ///< Particles at the start of each round.
    float m_rate = 0.0f;            ///< Particles a second.
    int m_maxParticles = 200;

    EmitterShape m_shape = EmitterShape::Cone;
    float m_angle = 25.0f;  ///< Degrees from a cone's axis to its side.
    float m_radius = 0.0f;  ///< Of a sphere, or of a cone's base.
    Vector3 m_box{1.0f};
    bool m_isLocal = false;  ///< Particles move with the object after they have left it.

    FloatRange m_lifetime{1.0f, 1.0f};
    FloatRange m_speed{1.0f, 1.0f};
    FloatRange m_size{0.1f, 0.1f};  ///< Metres across.
    FloatRange m_spin;              ///< Degrees a second.
    float m_gravity = 0.0f;         ///< 1 falls like a stone, and below 0 rises.
    float m_drag = 0.0f;            ///< The rate at which speed is lost, for each second.

    Curve m_sizeOverLife;         ///< A factor over 0..1. Without keys the size stays.
    std::vector<Color> m_colors;  ///< Spread evenly over a life. Without any it is white.
    ParticleFacing m_facing = ParticleFacing::Camera;
    float m_stretch = 0.03f;  ///< Seconds of travel that a particle covers when it faces its motion.

    RandomGenerator m_random;
    std::vector<Particle> m_particles;
    bool m_isEmitting = false;
    bool m_owesBurst = false;
    float m_roundTime = 0.0f;
    float m_owedParticles = 0.0f;
};

}  // namespace hg

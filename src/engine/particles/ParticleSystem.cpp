/*
 * Emits particles, moves them and turns them into sprites. `Play` reaches `Begin`, which only sets
 * the state and wakes the system; the work is done in `Advance`, which moves and removes old
 * particles before `Emit` spawns new ones. Local particles are kept in the object's frame and
 * others in world space, and `AsShown` brings both to world space for `Measure` and
 * `AppendSprites`. When emission has ended and no particle is left, the system falls asleep.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/data/Type.h"
#include "engine/particles/Effects.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

// Life grows by time divided by lifetime, so a lifetime of 0 would divide by zero.
constexpr float ShortestLifetime = 0.001f;
constexpr float FullTurn = 360.0f;

}  // namespace

void Describe(EnumType<EmitterShape>& type) {
    type.Value("Cone", EmitterShape::Cone);
    type.Value("Sphere", EmitterShape::Sphere);
    type.Value("Box", EmitterShape::Box);
}

void Describe(EnumType<ParticleFacing>& type) {
    type.Value("Camera", ParticleFacing::Camera);
    type.Value("Motion", ParticleFacing::Motion);
    type.Value("Up", ParticleFacing::Up);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Effect>();
    type.Field("PlaysOnEnable", &ParticleSystem::m_playsOnEnable);
    type.Field("IsLooping", &ParticleSystem::m_isLooping);
    type.Field("DestroysObject", &ParticleSystem::m_destroysObject);
    type.Field("Duration", &ParticleSystem::Duration);
    type.Field("Burst", &ParticleSystem::m_burst);
    type.Field("Rate", &ParticleSystem::m_rate);
    type.Field("MaxParticles", &ParticleSystem::m_maxParticles);
    type.Field("Shape", &ParticleSystem::m_shape);
    type.Field("Angle", &ParticleSystem::m_angle);
    type.Field("Radius", &ParticleSystem::m_radius);
    type.Field("Box", &ParticleSystem::m_box);
    type.Field("IsLocal", &ParticleSystem::m_isLocal);
    type.Field("Lifetime", &ParticleSystem::m_lifetime);
    type.Field("Speed", &ParticleSystem::m_speed);
    type.Field("SpeedMultiplier", &ParticleSystem::SpeedMultiplier);
    type.Field("Size", &ParticleSystem::m_size);
    type.Field("Spin", &ParticleSystem::m_spin);
    type.Field("Gravity", &ParticleSystem::m_gravity);
    type.Field("Drag", &ParticleSystem::m_drag);
    type.Field("SizeOverLife", &ParticleSystem::m_sizeOverLife);
    type.Field("Colors", &ParticleSystem::m_colors);
    type.Field("Facing", &ParticleSystem::m_facing);
    type.Field("Stretch", &ParticleSystem::m_stretch);
    type.State("IsPlaying", &ParticleSystem::IsPlaying);
    type.State("ParticleCount", &ParticleSystem::ParticleCount);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

template <class Visit>
void ParticleSystem::ForEachInTree(const Visit& visit) {
    Object().ForEachInTree(Inactive::Skip, [&](const SceneObject& object) {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
                visit(*system);
        }
    });
}

void ParticleSystem::Play() {
    ForEachInTree([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachInTree([](ParticleSystem& system) { system.m_isEmitting = false; });
}

void ParticleSystem::OnCreate() {
    m_random = Effects::NewGenerator();

    // Room for its busiest moment is made now, so that a pooled system allocates nothing when it plays.
    const int busiest = m_burst + CeilToInt(Clamp(m_rate * m_lifetime.Max, 0.0f, static_cast<float>(m_maxParticles)));
    // A burst of 10, a rate of 20 and lifetimes up to 1.5 s give 10 + 30 + 1 = 41 places, unless
    // the limit is lower. The outer `max` keeps a negative limit from becoming a huge unsigned
    // size.
    m_particles.reserve(static_cast<std::size_t>(std::max(std::min(busiest + 1, m_maxParticles), 0)));
}

void ParticleSystem::OnEnable() {
    if (m_playsOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    m_isEmitting = false;
    m_particles.clear();
    Sleep();
}

void ParticleSystem::Begin() {
    if (!IsRunning())
        return;

    // The burst waits for the next advance, so that the object may still be moved into place.
    m_isEmitting = true;
    m_owesBurst = true;
    m_roundTime = 0.0f;
    Wake();
}

void ParticleSystem::Advance(float seconds) {
    const Vector3 gravity = Gravity();
    for (Particle& particle : m_particles)
        Move(particle, seconds, gravity);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Life >= 1.0f; });

    // Emission comes after the move, because `Spawn` already moves each new particle by its own
    // age. The other way round, it would also be moved by the whole frame.
    if (m_isEmitting)
        Emit(seconds);
    if (m_isEmitting || !m_particles.empty())
        return;
    Sleep();
    if (m_destroysObject)
        Object().Destroy();
}

void ParticleSystem::Emit(float seconds) {
    if (std::exchange(m_owesBurst, false)) {
        for (int count = std::min(m_burst, m_maxParticles); count > 0; --count)
            Spawn(0.0f);
    }

    // A single round emits only for what is left of it: at 0.95 s of 1 s, a frame of 0.1 s counts
    // as 0.05 s.
    const float emitting = m_isLooping ? seconds : Clamp(Duration - m_roundTime, 0.0f, seconds);
    // The cap bounds the loop below after a long frame. At a rate of 20, a frame of 0.125 s owes
    // 2.5 particles: two are spawned, aged 0.075 s and 0.025 s, and 0.5 stays owed for the next
    // frame.
    m_owedParticles = std::min(m_owedParticles + m_rate * emitting, static_cast<float>(m_maxParticles));
    while (m_owedParticles >= 1.0f) {
        m_owedParticles -= 1.0f;

        // Each is as old as if it had left on time, which keeps a jet from coming in clumps.
        Spawn(m_owedParticles / m_rate);
    }

    m_roundTime += seconds;
    if (m_roundTime < Duration)
        return;
    // The overshoot carries over, so 1.05 s of a 1 s round starts the next one at 0.05 s. When
    // looping, the new round's burst falls due at the next advance.
    m_roundTime = Repeat(m_roundTime, Duration);
    m_isEmitting = m_isLooping;
    m_owesBurst = m_isLooping;
}

void ParticleSystem::Spawn(float age) {
    if (ParticleCount() >= m_maxParticles)
        return;
    const Ray start = PickStart();
    const Particle local{.Position = start.Origin,
                         .Velocity = start.Direction * (m_speed.Pick(m_random) * SpeedMultiplier),
                         .Lifetime = std::max(m_lifetime.Pick(m_random), ShortestLifetime),
                         .Size = m_size.Pick(m_random),
                         .Angle = m_random.Range(0.0f, FullTurn),
                         .Spin = m_spin.Pick(m_random)};
    // World particles are converted once, at birth, and no longer follow the object. Local ones
    // are converted afresh whenever they are shown.
    Move(m_particles.emplace_back(m_isLocal ? local : InWorld(local)), age, Gravity());
}

Ray ParticleSystem::PickStart() {
    if (m_shape == EmitterShape::Box)
        return {(Vector3{m_random.Value(), m_random.Value(), m_random.Value()} - 0.5f) * m_box, Axis::Forward};
    if (m_shape == EmitterShape::Sphere) {
        const Vector3 point = m_random.InsideUnitSphere();
        // The direction comes from the point before scaling, so a radius of 0 still sprays to all
        // sides.
        return {point * m_radius, Normalized(point)};
    }
    const Vector2 point = m_random.InsideUnitCircle();
    // The tilt grows with the distance from the axis: with an angle of 25 degrees, a point halfway
    // out leaves at 12.5 and one on the rim at 25.
    const float tilt = ToRadians(m_angle) * Length(point);
    return {Vector3(point * m_radius, 0.0f), Vector3(Normalized(point) * std::sin(tilt), std::cos(tilt))};
}

void ParticleSystem::Move(Particle& particle, float seconds, Vector3 gravity) const {
    // Dividing by the drag, rather than subtracting it, slows a particle without ever turning it
    // round, however long the frame: a drag of 2 over 0.5 s halves the speed. The position then
    // uses the new velocity.
    particle.Velocity = (particle.Velocity + gravity * seconds) / (1.0f + std::max(m_drag, 0.0f) * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    particle.Life += seconds / particle.Lifetime;
}

Vector3 ParticleSystem::Gravity() const {
    const Vector3 pull = Physics::Gravity() * m_gravity;
    // Local velocities are relative to the object's axes, so the pull is turned into them.
    // Otherwise the particles of a tilted object would fall askew.
    return m_isLocal ? GetTransform().DirectionToLocal(pull) : pull;
}

ParticleSystem::Particle ParticleSystem::InWorld(Particle particle) const {
    const Pose& pose = GetTransform().WorldPose();
    // A mirrored object has a negative scale, which would make the sizes negative.
    const float scale = std::abs(pose.Scale.x);
    particle.Position = pose.Position + pose.Rotation * particle.Position * scale;
    particle.Velocity = pose.Rotation * particle.Velocity * scale;
    particle.Size *= scale;
    return particle;
}

ParticleSystem::Particle ParticleSystem::AsShown(const Particle& particle) const {
    Particle shown = m_isLocal ? InWorld(particle) : particle;
    if (!m_sizeOverLife.Keys().empty())
        shown.Size *= m_sizeOverLife.Evaluate(particle.Life);
    return shown;
}

float ParticleSystem::HalfLength(const Particle& shown) const {
    const float stretch = m_facing == ParticleFacing::Motion ? Length(shown.Velocity) * m_stretch : 0.0f;
    // A size of 0.1 at a speed of 10 with a stretch of 0.03 gives (0.1 + 0.3) / 2 = 0.2.
    return (shown.Size + stretch) / 2.0f;
}

Color ParticleSystem::ColorAt(float life) const {
    if (m_colors.empty())
        return Colors::White;
    const std::size_t last = m_colors.size() - 1;
    // With three colours, a life of 0.75 falls at 1.5, halfway between the second and the third.
    // The clamp matters because a particle can be spawned older than its lifetime, and it stays
    // until the next advance.
    const float place = Clamp01(life) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(ToInt(place));
    return Lerp(m_colors[before], m_colors[std::min(before + 1, last)], place - static_cast<float>(before));
}

Bounds ParticleSystem::Measure() const {
    // Three half lengths across hold a square however it is turned.
    constexpr float Margin = 3.0f;
    std::optional<Bounds> all;
    for (const Particle& particle : m_particles) {
        const Particle shown = AsShown(particle);
        const Bounds own = Bounds::FromCenter(shown.Position, Vector3(HalfLength(shown) * Margin));
        (all ? *all : all.emplace(own)).Include(own);
    }
    return all.value_or(Bounds::FromCenter(GetTransform().Position(), {}));
}

void ParticleSystem::AppendSprites(Sprites& sprites) const {
    for (const Particle& particle : m_particles) {
        const Particle shown = AsShown(particle);
        const Color tint = ColorAt(shown.Life);
        if (m_facing == ParticleFacing::Camera) {
            sprites.AddFacing(shown.Position, shown.Size, shown.Angle, tint);
        } else if (m_facing == ParticleFacing::Up) {
            sprites.AddLevel(shown.Position, shown.Size, shown.Angle, tint);
        } else {
            const Vector3 ahead = Normalized(shown.Velocity) * HalfLength(shown);
            sprites.AddStreak(shown.Position + ahead, shown.Position - ahead, shown.Size, tint);
        }
    }
}

}  // namespace hg

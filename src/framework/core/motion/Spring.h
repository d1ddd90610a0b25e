#pragma once

#include "engine/scene/Transform.h"

#include <array>

namespace hg {

/// A push that is spread over some physics steps.
struct SpringForce {
    static void Describe(Type<SpringForce>& type);
    static constexpr SpringForce Default() { return {.Distribution = 1}; }

    Vector3 Force{0.0f};
    int Distribution = 0;  ///< Physics steps, at most 100. Below 2 it acts at once.
};

/// A damped spring on three axes that moves or turns a transform.
/// Its owner calls `FixedStep` every physics step and `FrameStep` every frame.
class Spring {
public:
    enum class Type {
        DontUpdate,
        OverrideLocalPosition,
        AddToLocalPosition,
        OverrideLocalRotation,
        AddToLocalRotation
    };

    /// Both are shares for each physics step, and make sense within 0..1.
    struct Data {
        static void Describe(hg::Type<Data>& type);
        static constexpr Data Default() { return {Vector3(0.1f), Vector3(0.25f)}; }

        Vector3 Stiffness;
        Vector3 Damping;
    };

    Spring() = default;
    Spring(Type type, Ref<Transform> transform, Vector3 restVector = {});

    /// The smoothed position, as applied by the last `FrameStep`.
    Vector3 Position() const { return m_LerpedPosition; }

    void Adjust(Vector3 stiffness, Vector3 damping);
    void Adjust(const Data& data) { Adjust(data.Stiffness, data.Damping); }

    void AddForce(Vector3 forceVector);
    void AddForce(Vector3 forceVector, int distribution);
    void AddForce(const SpringForce& force) { AddForce(force.Force, force.Distribution); }

    /// One equal part acts at once, and one in each of the following physics steps.
    void AddDistributedForce(Vector3 force, int distribution);

    /// Stops it dead at zero. The smoothed position follows with the next frames.
    void Reset();

    void FixedStep();
    void FrameStep();

    float Scale = 1.0f;      ///< Multiplies the position each time that it moves.
    float LerpSpeed = 0.0f;  ///< How fast the applied value follows, per second; at once when 0 or less.

private:
    static constexpr int MaxDistribution = 100;

    void UpdatePosition();
    void ShiftQueuedForces();
    void Apply() const;

    Vector3 m_Stiffness;
    Vector3 m_Damping;
    Type m_Type = Type::DontUpdate;
    Ref<Transform> m_Transform;
    Vector3 m_Position;
    Vector3 m_LerpedPosition;
    Vector3 m_RestPosition;
    Vector3 m_Velocity;
    std::array<Vector3, MaxDistribution> m_DistributedForce;
};

/// The settings of a pair of springs, one that moves and one that turns.
struct SpringSettings {
    static void Describe(Type<SpringSettings>& type);
    static constexpr SpringSettings Default() { return {Spring::Data::Default(), Spring::Data::Default()}; }

    Spring::Data Position;
    Spring::Data Rotation;
};

}  // namespace hg

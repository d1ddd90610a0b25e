#pragma once

#include "engine/physics/Collider.h"

namespace hg {

/// A collider given by a few measures, in its object's own space.
/// A negative measure counts as positive, and one that is not finite is ignored.
class SimpleCollider : public Collider {
public:
    static void Describe(Type<SimpleCollider>& type);

    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 center);

protected:
    template <class Measure>
    void SetMeasure(Measure& measure, Measure value) {
        if (value == measure || !IsFinite(value))
            return;
        measure = value;
        Reshape();
    }

private:
    Vector3 m_center;
};

class BoxCollider final : public SimpleCollider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size);

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale) const override;

    Vector3 m_size{1.0f};
};

/// It stays round: the largest axis of the scale counts.
class SphereCollider final : public SimpleCollider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale) const override;

    float m_radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

template <class E>
class EnumType;
void Describe(EnumType<CapsuleAxis>& type);

class CapsuleCollider : public SimpleCollider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    /// From tip to tip. Below twice the radius it is a sphere.
    float Height() const { return m_height; }
    void SetHeight(float height);

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale) const override;

    float m_radius = 0.5f;
    float m_height = 2.0f;
    CapsuleAxis m_axis = CapsuleAxis::Y;
};

}  // namespace hg

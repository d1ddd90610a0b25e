#pragma once

#include "engine/physics/shapes/Shape.h"

namespace hg {

/// A shape that is a surface of triangles.
class FacetedShape : public Shape {
protected:
    /// Borrows a function of a triangle for the length of one call.
    class Visitor {
    public:
        template <class Function>
        Visitor(const Function& function)
            : m_function(&function),
              m_call([](const void* own, const Triangle& each) { (*static_cast<const Function*>(own))(each); }) {}

        void operator()(const Triangle& triangle) const { m_call(m_function, triangle); }

    private:
        const void* m_function;
        void (*m_call)(const void*, const Triangle&);
    };

    using Shape::Shape;

    /// Visits at least the triangles that reach into `bounds`.
    virtual void ForEachTriangle(const Bounds& bounds, Visitor visit) const = 0;

    /// Walks the sweep in strides, so that a long one need not look at everything within its bounds.
    /// A cast passes through the backs of triangles, and a slide does not.
    std::optional<Touch> LocalFirstTouch(const Sweep& sweep) const override;
    std::optional<Touch> LocalOverlap(const Capsule& capsule) const override;
    void AppendLocalTriangles(std::vector<Vector3>& corners) const override;

    enum class Sides { Front, Both };
    std::optional<Touch> FirstTouchWithin(Sweep sweep, Interval stretch, Sides sides) const;

    /// A negative scale turns a triangle inside out, which this undoes.
    static Triangle Scaled(const Triangle& triangle, Vector3 scale);
    static Bounds Scaled(const Bounds& bounds, Vector3 scale);
};

}  // namespace hg

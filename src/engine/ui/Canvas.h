#pragma once

#include "engine/ui/Element.h"

namespace hg {

/// The root of a tree of elements. It covers the screen, and belongs below nothing that is moved, turned or scaled.
class Canvas final : public ElementPart {
public:
    static void Describe(Type<Canvas>& type);

    /// A canvas of a higher order is drawn later and touched first.
    int Order() const { return m_order; }

    /// The largest scale at which the reference size fits the screen. A wider screen gives more units across.
    float PixelsPerUnit() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 m_referenceSize{960.0f, 720.0f};
    int m_order = 0;
};

}  // namespace hg

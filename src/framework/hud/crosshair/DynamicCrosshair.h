#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <array>

namespace hg {

class Image;

/// Four bars around the centre of the screen.
class DynamicCrosshair final : public Component {
public:
    static void Describe(Type<DynamicCrosshair>& type);

    /// From the centre to each bar, in canvas units.
    float Distance() const { return m_Distance; }
    void SetDistance(float distance);

    void SetColor(Color color) const;
    void SetActive(bool active) const;

private:
    void OnStart() override { SetDistance(m_Distance); }
    std::array<Ref<Image>, 4> Bars() const { return {m_Left, m_Right, m_Down, m_Up}; }

    float m_Distance = 32.0f;
    Ref<Image> m_Left;
    Ref<Image> m_Right;
    Ref<Image> m_Down;
    Ref<Image> m_Up;
};

}  // namespace hg

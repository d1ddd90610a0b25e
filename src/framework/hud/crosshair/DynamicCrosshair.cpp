/*
 * Places four images symmetrically around a centre and tints or toggles them together. The
 * distance is stored along with the placing, so a caller can read it back and work out the next
 * step from it.
 */
#include "framework/hud/crosshair/DynamicCrosshair.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"

namespace hg {

void DynamicCrosshair::Describe(Type<DynamicCrosshair>& type) {
    type.Field("m_Distance", &DynamicCrosshair::m_Distance);
    type.Field("m_Left", &DynamicCrosshair::m_Left);
    type.Field("m_Right", &DynamicCrosshair::m_Right);
    type.Field("m_Down", &DynamicCrosshair::m_Down);
    type.Field("m_Up", &DynamicCrosshair::m_Up);
}

// All four images must be assigned. A distance of 32 puts the left bar at (-32, 0) and the upper
// one at (0, 32).
void DynamicCrosshair::SetDistance(float distance) {
    m_Left->GetElement().SetPosition({-distance, 0.0f});
    m_Right->GetElement().SetPosition({distance, 0.0f});
    m_Down->GetElement().SetPosition({0.0f, -distance});
    m_Up->GetElement().SetPosition({0.0f, distance});
    m_Distance = distance;
}

void DynamicCrosshair::SetColor(Color color) const {
    for (const Ref<Image>& bar : Bars())
        bar->SetColor(color);
}

void DynamicCrosshair::SetActive(bool active) const {
    for (const Ref<Image>& bar : Bars())
        bar->SetEnabled(active);
}

}  // namespace hg

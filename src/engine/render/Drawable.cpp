/*
 * Keeps a drawable in the render scene while it is enabled, and reports its changes there.
 */
#include "engine/render/Drawable.h"

#include "engine/data/Type.h"
#include "engine/render/RenderScene.h"

namespace hg {

void Drawable::Describe(Type<Drawable>& type) {
    type.Priority(EnginePriority);
    type.Field("MaxDistance", &Drawable::MaxDistance);
    type.Field("CastsShadow", &Drawable::CastsShadow);
    type.Field("SeenFromAfar", &Drawable::SeenFromAfar);
}

void Drawable::OnEnable() {
    RenderScene::Instance().Add(*this);
    GetTransform().AddWatcher(*this);
}

void Drawable::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    RenderScene::Instance().Remove(*this);
}

void Drawable::InvalidateBounds() {
    // A disabled drawable has no place to mark. Nothing is lost, because `RenderScene::Add` gives
    // it a new place that starts out stale.
    if (m_placeIndex != NoPlace)
        RenderScene::Instance().InvalidateBounds(*this);
}

}  // namespace hg

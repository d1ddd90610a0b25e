/*
 * Holds a place with cached bounds for each enabled drawable, and fills draw queues from them.
 * `Collect` refreshes stale bounds, culls against the queue's view and sorts.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"

namespace hg {
namespace {

bool IsWanted(const Drawable& drawable, const Bounds& bounds, const View& view) {
    if (!view.Layers.Contains(drawable.Object().GetLayer()) || (view.IsForShadow && !drawable.CastsShadow))
        return false;
    // A `MaxDistance` of 60 at a `DetailDistance` of 0.5 gives a limit of 30 m.
    const float limit = drawable.MaxDistance * Quality::Current().DetailDistance;
    return limit <= 0.0f || view.DistanceTo(bounds) <= limit;
}

}  // namespace

void RenderScene::Add(Drawable& drawable) {
    drawable.m_placeIndex = m_places.size();
    m_places.push_back({.Owner = &drawable});
}

void RenderScene::Remove(Drawable& drawable) {
    // The last place moves into the gap, so removal shifts nothing but changes the order. The
    // index is reset at the end because the lines before still read it, also when the drawable is
    // itself the last.
    m_places.back().Owner->m_placeIndex = drawable.m_placeIndex;
    m_places.at(drawable.m_placeIndex) = m_places.back();
    m_places.pop_back();
    drawable.m_placeIndex = Drawable::NoPlace;
}

void RenderScene::InvalidateBounds(const Drawable& drawable) {
    m_places.at(drawable.m_placeIndex).IsStale = true;
}

void RenderScene::Collect(DrawQueue& queue) {
    const View& view = queue.GetView();
    for (Place& place : m_places) {
        if (place.IsStale) {
            // Cleared before `WorldBounds` is called, so that an `InvalidateBounds` from within it
            // survives until the next collection.
            place.IsStale = false;

            // A transform reports its next move only once its pose has been read.
            place.Owner->GetTransform().WorldPose();
            place.Bounds = place.Owner->WorldBounds();
        }
        const float reach = place.Owner->SeenFromAfar ? view.FarReach : view.Reach;
        if (view.Sees(place.Bounds, reach) && IsWanted(*place.Owner, place.Bounds, view))
            place.Owner->Submit(queue);
    }
    queue.Sort();
}

// It neither refreshes the cached bounds nor sorts the queue.
void RenderScene::CollectAll(DrawQueue& queue) {
    for (const Place& place : m_places)
        place.Owner->Submit(queue);
}

}  // namespace hg

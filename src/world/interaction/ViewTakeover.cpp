/*
 * Switches off the canvases and overlay cameras of normal play, and remembers which ones it
 * switched off. Take fills the two lists and Release empties them, so a second Release finds
 * nothing to do.
 */
#include "world/interaction/ViewTakeover.h"

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/core/entity/Player.h"
#include "framework/hud/frame/UIManager.h"
#include "world/story/GameEventController.h"

namespace hg {
namespace {

template <class T>
void Hide(const Ref<T>& part, std::vector<Ref<T>>& hidden) {
    // Only what was enabled is recorded, so Release does not reveal what others had hidden. If the
    // task line shares the display's canvas, the second call finds it disabled and adds no
    // duplicate.
    if (!part || !part->IsEnabled())
        return;
    part->SetEnabled(false);
    hidden.push_back(part);
}

template <class T>
void ShowAgain(std::vector<Ref<T>>& hidden) {
    for (const Ref<T>& part : hidden) {
        // A part may have been destroyed since it was hidden.
        if (part)
            part->SetEnabled(true);
    }
    hidden.clear();
}

}  // namespace

void ViewTakeover::Take(const Ref<Player>& player) {
    Release();
    if (const Ref<UIManager> hud = Find::First<UIManager>())
        Hide(hud->GetCanvas(), m_canvases);
    if (const Ref<GameEventController> story = Find::First<GameEventController>(); story && story->TaskDescription)
        Hide(story->TaskDescription->Object().GetInParents<Canvas>(), m_canvases);
    // The arms are drawn by an overlay of the player's own, which would show through the close view.
    if (player) {
        for (const Ref<Camera>& camera : player->Object().GetAllInChildren<Camera>()) {
            if (camera->IsOverlay)
                Hide(camera, m_cameras);
        }
    }
}

void ViewTakeover::Release() {
    ShowAgain(m_canvases);
    ShowAgain(m_cameras);
}

}  // namespace hg

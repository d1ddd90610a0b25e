/*
 * Watches how far the object has strayed from where it stood at its start, then switches it off
 * once after a delay. `OnStart` must record the position before `OnFrame` measures against it.
 */
#include "world/props/HideAfterMoving.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Wait.h"

namespace hg {

void HideAfterMoving::Describe(Type<HideAfterMoving>& type) {
    type.Field("neededDistance", &HideAfterMoving::neededDistance);
    type.Field("delay", &HideAfterMoving::delay);
}

Task<> HideAfterMoving::HideAfterDelay(float seconds) {
    // The wait takes whole milliseconds, so the default 2 seconds becomes 2000.
    co_await Wait::UnscaledMilliseconds(RoundToInt(seconds * 1000.0f));
    Object().SetActive(false);
}

void HideAfterMoving::OnStart() {
    _startPos = GetTransform().Position();
}

void HideAfterMoving::OnFrame() {
    if (_moved || Distance(GetTransform().Position(), _startPos) <= neededDistance)
        return;
    // Set before the wait begins, since later frames would otherwise each start another one.
    _moved = true;
    HideAfterDelay(delay);
}

}  // namespace hg

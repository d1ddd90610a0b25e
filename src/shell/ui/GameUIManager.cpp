/*
 * Finds a popup by its tag, waits for the player's answer and hands it to the caller.
 */
#include "shell/ui/GameUIManager.h"

#include "engine/data/Type.h"

#include <algorithm>

namespace hg {

void GameUIManager::PopupInfo::Describe(Type<PopupInfo>& type) {
    type.Field("Tag", &PopupInfo::Tag);
    type.Field("Target", &PopupInfo::Target);
}

void GameUIManager::Describe(Type<GameUIManager>& type) {
    type.Field("popups", &GameUIManager::popups);
    type.Operation("ShowPopop", &GameUIManager::ShowWithoutCallback);
}

// Both parameters are taken by value because the task outlives the call: `callback` is used after
// the wait, when a caller's temporary would be gone.
Task<> GameUIManager::ShowPopop(std::string tag, Callback<void(PopupAnswerType)> callback) {
    const auto popup = std::ranges::find_if(popups, [&](const PopupInfo& each) { return each.CompareTag(tag); });
    if (popup == popups.end())
        co_return;

    const PopupAnswerType answer = co_await popup->GetResult();
    if (callback)
        callback(answer);
}

}  // namespace hg

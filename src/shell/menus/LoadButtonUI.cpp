/*
 * Builds the list of save slot buttons that menus show and passes a chosen slot on to the game
 * scene. A rebuild destroys the old buttons, then copies the template once for each slot and sets
 * the copy up with the caller's callback. The handover stores its choices in the shared game
 * controller, so it must come before the scene is loaded.
 */
#include "shell/menus/LoadButtonUI.h"

#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/PushButton.h"
#include "shell/game/GameConroller.h"
#include "shell/saves/SaveManager.h"

namespace hg {

void LoadButtonUI::Describe(Type<LoadButtonUI>& type) {
    type.Field("title", &LoadButtonUI::title);
}

void LoadButtonUI::Setup(const SaveSlot& slot, const Callback<void(const SaveSlot&)>& onClick) {
    title->SetText(slot.GetSavedTime().ToString("HH:mm dd.MM.yyyy"));
    // Slot and callback are captured by value, because the click comes long after the references
    // passed in may have ended.
    Object().Get<PushButton>()->OnClick.AddListener({this, [slot, onClick] { onClick(slot); }});
}

void LoadButtonUI::Rebuild(List& items, const Callback<void(const SaveSlot&)>& onClick) const {
    // At once, or the old buttons would be drawn among the new ones for a frame.
    for (; !items.empty(); items.pop_back())
        items.back()->Object().DestroyNow();

    for (const SaveSlot& slot : SaveManager::Slots()) {
        const Ref<LoadButtonUI> item = Objects::Copy(*this, {.Parent = GetTransform().Parent()});
        // Counted before the new item is added, so the first copy is named Slot1.
        item->Object().SetName("Slot" + std::to_string(items.size() + 1));
        // The template is inactive, so its copy has to be switched on.
        item->Object().SetActive(true);
        item->Setup(slot, onClick);
        items.push_back(item);
    }
}

void HandOver(const SaveSlot& slot) {
    GameConroller::SetIsNewGame(false);
    GameConroller::SetCurrentDiffusity(slot.CurrentDiffusity());
    GameConroller::SetLoadSlotName(slot.Name);
}

}  // namespace hg

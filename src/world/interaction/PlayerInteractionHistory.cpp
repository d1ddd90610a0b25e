/*
 * Keeps the state of the interactables in `Events` and moves it to and from the slot's world file.
 * Save first takes fresh records from the changed ones, then writes the whole list; Load empties
 * the list, reads it back and gives each object its record. Objects and records are matched by
 * persistent ID, not by their place in a list. The loops let frames pass between batches, so a
 * caller has to await Save or Load to know that it is done.
 */
#include "world/interaction/PlayerInteractionHistory.h"

#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/extensions/Extensions.h"
#include "shell/saves/DataHandler.h"
#include "world/interaction/AdvancedInteractable.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace hg {
namespace {

using InteractableEvent = PlayerInteractionHistory::InteractableEvent;

constexpr std::string_view KeyBase = "History_Interaction_";
constexpr std::string_view CountKey = "History_Interaction_Count";

/// Hands `visit` the key and the value of each thing that is saved of the record at `index`.
template <class Record, class Visit>
void ForEachSavedValue(Record& event, std::size_t index, const Visit& visit) {
    // `KeyBase` already ends in an underscore, so the ID at index 3 is kept under
    // History_Interaction__3_ID. Saving and loading both build their keys here; after a change of
    // name, the values in existing saves would no longer be found.
    const std::string prefix = fmt::format("{0}_{1}_", KeyBase, index);
    visit(prefix + "ID", event.ObjectPersistentID);
    visit(prefix + "IsOpened", event.IsOpened);
    visit(prefix + "IsLocked", event.IsLocked);
    visit(prefix + "WasUsed", event.WasUsed);
    visit(prefix + "Active", event.Active);
    visit(prefix + "IsPlaying", event.IsPlaying);
    visit(prefix + "CurrentAnimationName", event.CurrentAnimationName);
    visit(prefix + "CurrentAnimationCursor", event.CurrentAnimationCursorPosition);
}

bool BeginsBatch(std::size_t index) {
    return index % DataHandler::CYCLES_STEPS_DELAY == 0;
}

}  // namespace

Task<> PlayerInteractionHistory::Save(SaveSlot slot) {
    co_await RecordChanges();

    const SaveSlot::Path file = slot.WorldFilePath();
    const auto write = [&file](const std::string& key, const auto& value) { SaveStore::Save(key, value, file); };
    SaveStore::Save(CountKey, static_cast<int>(Events.size()), file);
    for (std::size_t index = 0; index < Events.size(); ++index) {
        if (index > 0 && BeginsBatch(index))
            co_await Wait::NextFrame();
        ForEachSavedValue(Events.at(index), index, write);
    }
}

Task<> PlayerInteractionHistory::Load(SaveSlot slot) {
    Events.clear();

    const SaveSlot::Path file = slot.WorldFilePath();
    const auto read = [&file](const std::string& key, auto& value) { SaveStore::LoadInto(key, file, value); };
    const int count = SaveStore::Load<int>(CountKey, file);
    // Compares signed with unsigned by value: a count of -1 reads nothing, where a plain `<` would
    // turn it into a huge number.
    for (std::size_t index = 0; std::cmp_less(index, count); ++index) {
        if (BeginsBatch(index))
            co_await Wait::NextFrame();
        InteractableEvent event;
        ForEachSavedValue(event, index, read);
        Events.push_back(std::move(event));
    }
    co_await RestoreAll();
}

void PlayerInteractionHistory::AddEvent(const InteractableEvent& event) {
    const auto isSameObject = [&event](const InteractableEvent& each) {
        return each.ObjectPersistentID == event.ObjectPersistentID;
    };
    if (HasEvent(event.ObjectPersistentID))
        std::ranges::replace_if(Events, isSameObject, event);
    else
        Events.push_back(event);
}

std::optional<InteractableEvent> PlayerInteractionHistory::GetEvent(std::int64_t id) const {
    const auto found = std::ranges::find(Events, id, &InteractableEvent::ObjectPersistentID);
    return found == Events.end() ? std::nullopt : std::optional(*found);
}

void PlayerInteractionHistory::OnCreate() {
    // Inactive ones are included, since a record may switch on an object that the scene starts
    // switched off.
    cachedList = Find::All<AdvancedInteractable>(Inactive::Include);
}

Task<> PlayerInteractionHistory::RecordChanges() {
    for (std::size_t index = 0; index < cachedList.size(); ++index) {
        if (BeginsBatch(index))
            co_await Wait::NextFrame();
        const Ref<AdvancedInteractable> interactable = cachedList.at(index);
        // An unchanged one is skipped, and a record it has from an earlier load stays in `Events`
        // and is written again. The flag is not cleared here, so a changed one is recorded anew at
        // each save for as long as it is set.
        if (interactable && interactable->HasChangesForSave())
            AddEvent(interactable->BuildToMemory());
    }
}

Task<> PlayerInteractionHistory::RestoreAll() {
    // Each one waits a moment before it takes its pose, so they wait side by side, and the load ends after them.
    std::vector<Task<>> restorations;
    for (std::size_t index = 0; index < cachedList.size(); ++index) {
        if (BeginsBatch(index))
            co_await Wait::NextFrame();
        const Ref<AdvancedInteractable> interactable = cachedList.at(index);
        if (!interactable)
            continue;
        const std::optional event = GetEvent(SceneObjectExtension::GetPersistentID(interactable->Object()));
        if (!event)
            continue;

        // One that is switched on only now gets a frame to start in.
        interactable->Object().SetActive(event->Active);
        // Passes once for each object with a record, so 50 of them take at least 50 frames. The
        // object may be gone afterwards, hence the second test. The record is a copy and is handed
        // on by value, so it outlives this round of the loop.
        co_await Wait::NextFrame();
        if (interactable)
            restorations.push_back(interactable->SetupFromMemory(*event));
    }
    co_await WhenAll(std::move(restorations));
}

}  // namespace hg

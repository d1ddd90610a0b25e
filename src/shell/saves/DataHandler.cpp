/*
 * Carries out saving, loading and the spread of the difficulty for a game scene. On the first
 * frame a new game saves itself, while any other loads the slot named in the game controller.
 * Saves and loads exclude each other through two flags, since both stretch over many frames. A
 * save asks the savable components in turn, marks every file and commits; only then is the slot
 * listed or announced. A load checks the marks before it asks the components.
 */
#include "shell/saves/DataHandler.h"

#include "engine/base/ScopeExit.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageError.h"
#include "framework/core/interaction/PlayerInteraction.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"

#include <algorithm>

namespace hg {
namespace {

/// After the engine's own components, and before all of the game's.
constexpr int Priority = EnginePriority + 1;

/// Written into each file, so that all four exist whoever else writes, and a load can tell when one is missing.
constexpr std::string_view MarkKey = "Slot_Ticks";

// Goes through the listed classes from first to last and collects the matching components,
// inactive ones included. The order of `types` thus decides who comes first, and a component that
// matches none is left out.
template <class Role>
std::vector<Ref<Role>> FindInOrder(const DataHandler::TypeNames& types) {
    const std::vector<Ref<Role>> all = Find::All<Role>(Inactive::Include);
    std::vector<Ref<Role>> ordered;
    for (const std::string_view type : types) {
        std::ranges::copy_if(all, std::back_inserter(ordered), [type](const Ref<Role>& each) {
            // The role is only an interface, so the cast to `Component` is needed to reach the
            // type information.
            return each.template As<Component>()->GetType().Info.IsA(type);
        });
    }
    return ordered;
}

void RequireWhole(const SaveSlot& slot) {
    for (const SaveSlot::Path& file : slot.FilePaths()) {
        if (!SaveStore::HasKey(MarkKey, file))
            throw StorageError(file.string() + " is missing");
    }
}

}  // namespace

void DataHandler::Describe(Type<DataHandler>& type) {
    type.Priority(Priority);
    type.Field("OnSaveBegin", &DataHandler::OnSaveBegin);
    type.Field("OnSaveEnded", &DataHandler::OnSaveEnded);
    type.State("Slots", &DataHandler::Slots);
    type.State("Current", &DataHandler::Current);
    type.State("IsProcess", &DataHandler::IsProcess);
    type.State("IsLoading", &DataHandler::IsLoading);
    type.Operation("Autosave", &DataHandler::Autosave);
    type.Operation("SetDiffusity", &DataHandler::SetDiffusity);
}

Task<> DataHandler::Autosave() {
    if (!MaySave())
        co_return;
    m_isSaving = true;
    // Clears the flag on failure too, or one failed save would block all later saves and loads.
    const ScopeExit done([this] { m_isSaving = false; });

    const SaveSlot slot = SaveSlot::CreateNewFromDate();
    // Until it is cancelled, a failure in writing or listing deletes the files of the new slot. It
    // is declared after `done` and so runs before it, which keeps other saves out during the
    // removal.
    ScopeExit removeUnlisted([&slot] { slot.RemoveWithFiles(); });
    co_await WriteFiles(slot);
    const std::optional<SaveSlot> oldest = AddToList(slot);
    removeUnlisted.Cancel();

    FinishSave(slot);
    // By now the list on disk no longer names the oldest slot, so it never points to files already
    // deleted.
    if (oldest)
        Clear(*oldest);
}

// Writes to a slot the caller provides. Unlike `Autosave`, it neither changes the list nor removes
// the slot's files when writing fails.
Task<> DataHandler::Save(SaveSlot slot) {
    if (!MaySave())
        co_return;
    m_isSaving = true;
    const ScopeExit done([this] { m_isSaving = false; });

    co_await WriteFiles(slot);
    FinishSave(slot);
}

Task<> DataHandler::Load(SaveSlot slot, Callback<void()> onLoaded) {
    if (!EnabledSaving)
        co_return;
    // A load waits its turn, unlike a save, which is dropped. It waits for another load as well.
    while (m_isSaving || m_isLoading)
        co_await Wait::NextFrame();

    {
        // Nothing is awaited between the end of the wait and this line, so no other task gets in
        // between.
        m_isLoading = true;
        const ScopeExit done([this, &slot] {
            m_isLoading = false;
            SaveStore::Discard(slot.FolderPath());
        });
        // Must precede the difficulty and the components, so that an incomplete slot changes
        // nothing in the scene.
        RequireWhole(slot);
        SetDiffusity(slot.CurrentDiffusity());
        co_await AskEachInTurn(&ISavable::Load, slot);
    }

    // Reached only when every component has loaded. The block above has ended, so `IsLoading` is
    // already false and `onLoaded` may start a save.
    Current = slot;
    GameCoreController::SetPause(false);
    if (onLoaded)
        onLoaded();
}

void DataHandler::SetDiffusity(ComplicationType diffusity) const {
    for (const Ref<IComplicationReciever>& receiver : FindInOrder<IComplicationReciever>(DiffusityTypes))
        receiver->SetupComplication(diffusity);
}

// Leaves the list of slots alone; `Autosave` has taken the slot off it beforehand.
void DataHandler::Clear(const SaveSlot& slot) const {
    slot.RemoveWithFiles();
    for (const Ref<ISavable>& savable : FindInOrder<ISavable>(SavableTypes))
        savable->Clear(slot);
}

bool DataHandler::HasSave(std::string_view name) const {
    return std::ranges::find(Slots, name, &SaveSlot::Name) != Slots.end();
}

void DataHandler::OnStart() {
    // A continued game gets its difficulty later, from the slot, in `Load`.
    if (GameConroller::IsNewGame())
        SetDiffusity(GameConroller::CurrentDiffusity());
    Slots = SaveManager::Slots();
}

void DataHandler::OnFrame() {
    // The exchange returns the old value, so only the first frame gets past this line.
    if (std::exchange(m_hasBegun, true))
        return;
    if (GameConroller::IsNewGame())
        Autosave();
    else
        Continue();
}

Task<> DataHandler::Continue() {
    // The lookup of the slot is inside the block too, so an unknown name that throws also ends in
    // the menu.
    try {
        co_await Load(SaveManager::GetByName(GameConroller::LoadSlotName()));
    } catch (const std::exception&) {
        LogCurrentException(this);
        GameConroller::LoadMenu();
    }
}

Task<> DataHandler::AskEachInTurn(Task<> (ISavable::*operation)(SaveSlot), SaveSlot slot) const {
    try {
        for (const Ref<ISavable>& savable : FindInOrder<ISavable>(SavableTypes)) {
            // The references were gathered before the first wait, and a component may have been
            // destroyed during an earlier one's turn.
            if (savable)
                co_await ((*savable).*operation)(slot);
        }
    } catch (const TaskAbandoned&) {
        throw std::runtime_error("a component was destroyed while it was being saved or loaded");
    }
}

Task<> DataHandler::WriteFiles(SaveSlot slot) {
    // Declared first and so run last, after interaction has resumed, whether or not the commit was
    // reached.
    const ScopeExit dropUnwritten([&slot] { SaveStore::Discard(slot.FolderPath()); });
    PlayerInteraction::SetSuspended(true);
    const ScopeExit resume([] { PlayerInteraction::SetSuspended(false); });
    OnSaveBegin.Invoke();
    co_await AskEachInTurn(&ISavable::Save, slot);
    // The marks go in after the components have written and before the commit, so a file without
    // one shows that the slot is not whole. `RequireWhole` relies on this.
    for (const SaveSlot::Path& file : slot.FilePaths())
        SaveStore::Save(MarkKey, slot.Ticks, file);
    SaveStore::Commit(slot.FolderPath());
}

void DataHandler::FinishSave(const SaveSlot& slot) {
    Current = slot;
    OnSaveEnded.Invoke();
}

std::optional<SaveSlot> DataHandler::AddToList(const SaveSlot& slot) {
    // Read afresh: if the first reading failed, writing over the list would lose the older slots.
    std::vector<SaveSlot> slots = SaveManager::Slots();
    // A slot listed under the same name is replaced, not doubled, and moves to the end as the
    // newest.
    std::erase_if(slots, [&](const SaveSlot& listed) { return listed.Name == slot.Name; });
    slots.push_back(slot);

    std::optional<SaveSlot> oldest;
    // With the limit of 2 and two slots listed, a third makes 3, so the front one, the oldest, is
    // taken off and returned.
    if (std::ssize(slots) > MAX_SAVES_COUNT) {
        oldest = slots.front();
        slots.erase(slots.begin());
    }
    // Written to disk before the copy in memory changes, so `Slots` keeps its old content if
    // writing throws.
    SaveManager::SetSlots(slots);
    Slots = std::move(slots);
    return oldest;
}

}  // namespace hg

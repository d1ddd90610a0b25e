#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "shell/saves/SaveManager.h"

#include <optional>

namespace hg {

/// Saves and loads the game by asking each savable component in turn, and hands the difficulty round.
///
/// A new game gets its difficulty before any other component starts, and its first save after all have.
/// A continued game is loaded after all have started; if it cannot be, the game returns to the menu.
class DataHandler final : public Component {
public:
    using SaveManager = hg::SaveManager;
    using TypeNames = std::vector<std::string_view>;

    static constexpr int MAX_SAVES_COUNT = 2;
    static constexpr int CYCLES_STEPS_DELAY = 15;  ///< Records that a long save or load handles in one frame.

    static void Describe(Type<DataHandler>& type);

    /// While it is off, every save and load ends at once without effect. No component turns it on.
    static inline bool EnabledSaving = false;

    /// The classes whose components are visited, in order. The floor that has them fills these in.
    /// A component is visited once for each listed class that it is or derives from.
    static inline TypeNames SavableTypes;
    static inline TypeNames DiffusityTypes;

    /// Saves into a new slot. Only when that is whole on disk is it listed and the oldest deleted.
    /// A save asked for during another, or during a load, is dropped.
    Task<> Autosave();
    Task<> Save(SaveSlot slot);

    /// Waits for a running save. A slot with an unreadable file fails before the scene is touched.
    Task<> Load(SaveSlot slot, Callback<void()> onLoaded = {});

    void SetDiffusity(ComplicationType diffusity) const;
    void Clear(const SaveSlot& slot) const;
    bool HasSave(std::string_view name) const;

    bool IsProcess() const { return m_isSaving; }
    bool IsLoading() const { return m_isLoading; }

    std::vector<SaveSlot> Slots;      ///< As last read or written.
    std::optional<SaveSlot> Current;  ///< The slot last saved or loaded.
    Hook<> OnSaveBegin;
    Hook<> OnSaveEnded;  ///< Not after a save that failed.

private:
    void OnStart() override;
    void OnFrame() override;

    Task<> Continue();
    bool MaySave() const { return EnabledSaving && !m_isSaving && !m_isLoading; }

    /// A component that is destroyed before its turn is skipped; one that is destroyed during it fails the whole.
    Task<> AskEachInTurn(Task<> (ISavable::*operation)(SaveSlot), SaveSlot slot) const;
    Task<> WriteFiles(SaveSlot slot);
    void FinishSave(const SaveSlot& slot);

    /// Puts the slot on the list, and returns the one that had to make room.
    std::optional<SaveSlot> AddToList(const SaveSlot& slot);

    bool m_hasBegun = false;
    bool m_isSaving = false;
    bool m_isLoading = false;
};

}  // namespace hg

#pragma once

#include "engine/scene/Component.h"
#include "shell/saves/SaveSlot.h"

#include <optional>

namespace hg {

class AdvancedInteractable;

/// Saves and restores every interactable that the scene was loaded with.
class PlayerInteractionHistory final : public Component, public ISavable {
public:
    /// The saved state of one interactable.
    struct InteractableEvent {
        std::int64_t ObjectPersistentID = 0;
        bool IsOpened = false;
        bool IsLocked = false;
        bool WasUsed = false;
        bool Active = false;  ///< The object's own switch.
        bool IsPlaying = false;
        std::string CurrentAnimationName;             ///< Empty without a clip.
        float CurrentAnimationCursorPosition = 0.0f;  ///< Seconds.
    };

    Task<> Save(SaveSlot slot) override;

    /// The interactables take up their poses a moment later, in scaled time.
    Task<> Load(SaveSlot slot) override;

    /// Replaces what is on record for the same object.
    void AddEvent(const InteractableEvent& event);
    bool HasEvent(std::int64_t id) const { return GetEvent(id).has_value(); }
    std::optional<InteractableEvent> GetEvent(std::int64_t id) const;

    std::vector<InteractableEvent> Events;

private:
    void OnCreate() override;

    Task<> RecordChanges();
    Task<> RestoreAll();

    std::vector<Ref<AdvancedInteractable>> cachedList;
};

}  // namespace hg

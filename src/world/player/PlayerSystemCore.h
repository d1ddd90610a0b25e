#pragma once

#include "engine/scene/Layers.h"
#include "framework/core/entity/Player.h"
#include "shell/game/ShellLinks.h"
#include "shell/ui/DesktopCursor.h"
#include "world/player/PlayerDataHandler.h"
#include "world/player/PlayerInteractionView.h"
#include "world/player/PlayerInventoryView.h"

#include <optional>

namespace hg {

class AdvancedInteractable;
class Image;
class InteractionInterface;
class SlotMachine;

/// The game's own side of the player, beside the framework's `Player`: the use of doors and the like, the inventory
/// screen, the protective suit, the aim button, the fall out of the level, and the saving of it all.
class PlayerSystemCore final : public PlayerComponent, public ISavable, public ICursorSwitch {
public:
    static constexpr int PLAYER_DEATH_HEIGHT = -100;

    static void Describe(Type<PlayerSystemCore>& type);

    /// Shown and free, or hidden and locked. A screen takes a `CursorHold` instead, which minds the other screens.
    static void SetCursorEnabled(bool v);
    void SwitchCursor(bool isEnabled) override { SetCursorEnabled(isEnabled); }

    /// Throws before the component is created.
    PlayerInventoryView& InventoryView() { return _inventoryView.value(); }

    /// Holds the player still for a scripted moment.
    void SetLockedByGame(bool v) const;

    /// The game is paused while the screen is up. It does not open over another screen that has paused the game.
    void SetVisibleInventory(bool v);
    Task<> NextWeapon();

    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Interact();
    void InteractWith(AdvancedInteractable& interactable, bool isPressed);
    void Press(AdvancedInteractable& interactable);

    /// Whether the framework takes, with this same press, the pickup that holds the lock.
    bool IsTakingWhatHolds(const AdvancedInteractable& interactable) const;
    bool IsOfferedInView() const;
    Task<> PressOnceTaken(Ref<AdvancedInteractable> interactable);
    void InteractWith(SlotMachine& machine, bool isPressed);
    void ShowInteractButton(bool isShown, const Ref<Sprite>& icon) const;

    /// With keys and mouse, says under the crosshair what a press would do; an empty phrase takes it away.
    void ShowPrompt(std::string_view phrase) const;
    Ref<Sprite> ItemIcon(std::string_view itemName) const;

    /// Tints the button red for a moment. Flashes are not cut short and may overlap; a pause holds one.
    Task<> HighlightInteractButton(float duration) const;

    void KillIfFallen() const;
    void OnPickedUp(const Ref<const ItemData>& item);
    void UpdateProtectedSuit() const;

    void OnActiveItemChanged();
    Task<> UpdateAimButtonLater();
    bool IsInventoryOpened() const { return _inventoryView && _inventoryView->IsOpened(); }

    std::optional<PlayerDataHandler> dataHandler;
    Ref<Transform> InventoryItemsParent;
    Ref<InventoryItemUI> InventoryItemTemplate;
    Ref<ElementGroup> InventoryViewGroup;
    std::optional<PlayerInventoryView> _inventoryView;
    std::optional<PlayerInteractionView> _interactionView;
    Ref<Transform> _playerCamera;
    float _interactRayLength = 2.0f;  ///< Metres.
    LayerMask _interactionMask;
    Ref<Image> _interactIcon;  ///< Its parent has the button's background.
    Ref<Sprite> _handIcon;
    std::string _protecteSuitItemName = "Protective suit ";  ///< The blank belongs to the name.
    int _protecteSuitSkinID = 1;
    int _defaultSkinID = 0;
    CursorHold m_cursor;
    Ref<InteractionInterface> m_prompt;
};

}  // namespace hg

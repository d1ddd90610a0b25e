#pragma once

#include "shell/saves/SaveSlot.h"

namespace hg {

class Player;
class PlayerSystemCore;

/// Saves where the player stands, and the health and radiation.
class PlayerDataHandler {
public:
    enum class PlayerDataField { Position, Rotation, Health, Radiation, Inventory, CurrentItem };

    /// "slot/Player/Health". The record itself does not use such paths.
    static std::string BuildBasicPath(std::string_view slotName, PlayerDataField field);

    PlayerDataHandler(Player& owner, PlayerSystemCore& system);

    void Save(const SaveSlot& slot) const;

    /// A missing key throws.
    void Load(const SaveSlot& slot) const;

private:
    Ref<Player> player;
    Ref<PlayerSystemCore> playerSystem;  ///< The layer that owns this record.
};

}  // namespace hg

#pragma once

#include "shell/saves/SaveSlot.h"

namespace hg {

class Player;

/// What a save holds of the player's belongings: the item of every slot with its properties, and the one in hand.
namespace InventoryRecord {

Task<> Save(const Player& player, SaveSlot::Path file);

/// Replaces all that the player carries. An item or a slot that this game does not have is logged and skipped.
Task<> Load(Player& player, SaveSlot::Path file);

}  // namespace InventoryRecord
}  // namespace hg

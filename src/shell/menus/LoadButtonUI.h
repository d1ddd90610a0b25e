#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "shell/saves/SaveSlot.h"

#include <vector>

namespace hg {

class Label;

/// The button of one save slot.
class LoadButtonUI final : public Component {
public:
    using List = std::vector<Ref<LoadButtonUI>>;

    static void Describe(Type<LoadButtonUI>& type);

    /// Shows when the slot was made, and adds `onClick` to the button of this object.
    void Setup(const SaveSlot& slot, const Callback<void(const SaveSlot&)>& onClick);

    /// For the inactive template of a list: replaces `items` with a copy beside it for each slot now on disk.
    void Rebuild(List& items, const Callback<void(const SaveSlot&)>& onClick) const;

private:
    Ref<Label> title;
};

/// Makes the game scene continue `slot` when it is next loaded.
void HandOver(const SaveSlot& slot);

}  // namespace hg

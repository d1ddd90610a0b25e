#pragma once

#include "engine/base/Event.h"
#include "shell/game/ItemSourceType.h"

namespace hg {

class ItemData;

/// For the one component of the scene, if any, that is in charge of the cursor.
class ICursorSwitch {
public:
    /// Shown and free, or hidden and locked.
    virtual void SwitchCursor(bool isEnabled) = 0;

protected:
    ~ICursorSwitch() = default;
};

/// For the one component of the scene, if any, that switches the parts of the level.
class ILevelSwitcher {
public:
    /// Raised as a switch starts, with the id of the part being entered, or -1 for the outdoors.
    virtual Event<int>& SwitchBegan() = 0;

protected:
    ~ILevelSwitcher() = default;
};

/// For the one component of the scene, if any, that speaks the story.
class IStorySpeech {
public:
    /// Holds or releases the voice.
    virtual void SetPaused(bool isPaused) = 0;

protected:
    ~IStorySpeech() = default;
};

/// For the one component of the scene, if any, that makes it known when the player is given an item.
class IItemGrantListener {
public:
    virtual void OnItemGranted(const ItemData& item, ItemSourceType source) = 0;

protected:
    ~IItemGrantListener() = default;
};

}  // namespace hg

#pragma once

#include "engine/scene/Component.h"

namespace hg {

class ElementGroup;
class Inventory;
class Player;
class UIManager;

/// An element of the heads-up display. It lives below a `UIManager`, which attaches it to the player.
class UserInterfaceBehaviour : public Component {
public:
    /// Each is empty when there is none.
    Ref<UIManager> Manager() const;
    Ref<Player> GetPlayer() const;
    Ref<Inventory> PlayerStorage() const;

    /// The first pass, in which an element prepares itself. Both passes reach inactive elements too.
    virtual void OnAttachment() {}

    /// The second pass: every element is prepared.
    virtual void OnPostAttachment() {}

private:
    mutable Ref<UIManager> m_Manager;
};

/// An element that shows something of the player's state.
class HUD_DisplayerBehaviour : public UserInterfaceBehaviour {
public:
    virtual void EnablePanel() {}
};

/// A display that is shown and hidden as a whole.
class HUD_ScreenBehaviour : public HUD_DisplayerBehaviour {
public:
    static void Describe(Type<HUD_ScreenBehaviour>& type);

    virtual void SetVisible(bool visible);

private:
    Ref<ElementGroup> _viewGroup;
};

}  // namespace hg

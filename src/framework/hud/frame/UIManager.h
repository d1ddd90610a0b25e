#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "framework/core/events/Activity.h"
#include "framework/core/events/Message.h"
#include "framework/core/events/Value.h"

#include <optional>
#include <vector>

namespace hg {

class Canvas;
struct Font;
class Player;
class UserInterfaceBehaviour;

/// The root of the heads-up display. It hands the player to every element below it, and watches the wheel's key.
class UIManager final : public Component {
public:
    static void Describe(Type<UIManager>& type);

    /// Calls `OnAttachment` on every element, and then `OnPostAttachment` on every element.
    /// The elements are those that were there at the first call.
    void AttachToPlayer(const Ref<hg::Player>& player);

    Ref<Canvas> GetCanvas() const { return m_Canvas; }
    Ref<Font> GetFont() const { return m_Font; }

    Value<bool> Dragging;
    Value<bool> DraggingItem;
    Message<> PointerDown;  ///< The left mouse button went down.
    Activity OnConsoleOpened;
    Activity ItemWheel;

    /// Empty until the display is attached.
    Ref<hg::Player> Player;

private:
    void OnValidate() override;
    void OnFrame() override;
    void FollowWheelKey();

    Ref<Canvas> m_Canvas;
    Ref<Font> m_Font;
    Key m_ItemWheelKey = Key::Q;
    std::optional<std::vector<Ref<UserInterfaceBehaviour>>> m_UIBehaviours;
};

}  // namespace hg

/*
 * Connects the interface elements to a player and turns raw input into messages and the item
 * wheel's state. Attachment stores the player before it runs the two passes, because elements ask
 * this object for the player while they prepare.
 */
#include "framework/hud/frame/UIManager.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Font.h"
#include "framework/core/entity/Player.h"
#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("m_Canvas", &UIManager::m_Canvas);
    type.Field("m_Font", &UIManager::m_Font);
    type.Field("m_ItemWheelKey", &UIManager::m_ItemWheelKey);
    type.State("ItemWheel", &UIManager::ItemWheel);
    type.State("Player", &UIManager::Player);
}

void UIManager::AttachToPlayer(const Ref<hg::Player>& player) {
    if (!m_Canvas->IsRunning())
        m_Canvas->Object().SetActive(true);
    // Gathered once and then reused. The optional tells a search not yet made from one that found
    // nothing.
    if (!m_UIBehaviours)
        m_UIBehaviours = Object().GetAllInChildren<UserInterfaceBehaviour>(Inactive::Include);
    Player = player;

    // The first pass may destroy elements: a container view replaces its slots.
    for (const auto pass : {&UserInterfaceBehaviour::OnAttachment, &UserInterfaceBehaviour::OnPostAttachment}) {
        for (const Ref<UserInterfaceBehaviour>& element : *m_UIBehaviours) {
            if (element)
                Guarded(*element, [&] { (*element.*pass)(); });
        }
    }
}

void UIManager::OnValidate() {
    if (!m_Canvas)
        m_Canvas = Object().Get<Canvas>();
}

void UIManager::OnFrame() {
    if (Input::WasPressed(Key::MouseLeft))
        PointerDown.Send();
    // Clicks are sent even without a player, but the wheel needs one, since it locks the player's
    // view.
    if (Player)
        FollowWheelKey();
}

void UIManager::FollowWheelKey() {
    const bool isWanted = Input::IsHeld(m_ItemWheelKey);
    if (isWanted == ItemWheel.Active())
        return;
    // The view lock changes only if the wheel accepts the change. After a refusal the key and the
    // wheel still disagree, so the attempt is repeated on the next frame.
    if (isWanted ? ItemWheel.TryStart() : ItemWheel.TryStop())
        Player->ViewLocked.Set(isWanted);
}

}  // namespace hg

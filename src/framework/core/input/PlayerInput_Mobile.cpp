/*
 * Answers the questions that weigh several controls or the held item, and shows the controls at
 * the start.
 */
#include "framework/core/input/PlayerInput_Mobile.h"

#include "engine/data/Type.h"
#include "framework/equipment/item/EquipmentItem.h"

namespace hg {

void PlayerInput_Mobile::Describe(Type<PlayerInput_Mobile>& type) {
    type.Base<PlayerInput>();
    type.Field("_contorlls", &PlayerInput_Mobile::_contorlls);
}

Vector2 PlayerInput_Mobile::GetLookAxis() const {
    if (!_contorlls)
        return {};
    const Vexmark::UI::Button& shotButton = *_contorlls->shotButton;
    // While pressed, the shot button also turns the view, so one finger can fire and steer. A
    // result that is not finite becomes zero.
    const Vector2 look = shotButton.isPressed ? shotButton.MoveInput() : _contorlls->lookpad->LookInput();
    return IsFinite(look) ? look : Vector2();
}

bool PlayerInput_Mobile::GetUseEquipment() const {
    const Ref<EquipmentItem> item = GetPlayer()->ActiveEquipmentItem.Get();
    if (!_contorlls || !item)
        return false;
    const Vexmark::UI::Button& shotButton = *_contorlls->shotButton;
    // A loaded weapon gets the held state, so that fire can go on; an empty one gets only the
    // click, and holding the button does not keep asking.
    return item->CurrentAmmoInfo.Get().CurrentInMagazine > 0 ? shotButton.isPressed : shotButton.clicked;
}

void PlayerInput_Mobile::SetVisibleCrosshair(bool visible) {
    if (_contorlls)
        _contorlls->aimButton->Object().SetActive(visible);
}

void PlayerInput_Mobile::OnStart() {
    PlayerInput::OnStart();
    if (_contorlls)
        _contorlls->SetVisible(true);
}

}  // namespace hg

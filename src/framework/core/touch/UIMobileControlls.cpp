/*
 * Registers the references to the controls and switches two element groups, the main one and the
 * crosshair's, in one call.
 */
#include "framework/core/touch/UIMobileControlls.h"

#include "engine/data/Type.h"

namespace hg {

void UIMobileControlls::Describe(Type<UIMobileControlls>& type) {
    type.Field("movementJoystick", &UIMobileControlls::movementJoystick);
    type.Field("lookpad", &UIMobileControlls::lookpad);
    type.Field("crouchButton", &UIMobileControlls::crouchButton);
    type.Field("iteractButton", &UIMobileControlls::iteractButton);
    type.Field("healButton", &UIMobileControlls::healButton);
    type.Field("antiradButton", &UIMobileControlls::antiradButton);
    type.Field("reloadButton", &UIMobileControlls::reloadButton);
    type.Field("shotButton", &UIMobileControlls::shotButton);
    type.Field("aimButton", &UIMobileControlls::aimButton);
    type.Field("mapButton", &UIMobileControlls::mapButton);
    type.Field("crosshairGroup", &UIMobileControlls::crosshairGroup);
    type.Field("_group", &UIMobileControlls::_group);
    type.Operation("SetVisible", &UIMobileControlls::SetVisible);
}

// Works through the interactable flag and the alpha alone. The objects stay active, so hiding the
// controls does not by itself stop their components or reset their state. Both groups are used
// without a test, so the data has to set both.
void UIMobileControlls::SetVisible(bool value) {
    for (const Ref<ElementGroup>& group : {_group, crosshairGroup}) {
        group->SetInteractable(value);
        group->SetAlpha(value ? 1.0f : 0.0f);
    }
}

}  // namespace hg

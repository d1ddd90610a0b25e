/*
 * Turns a left click on an interactable button into one call of the OnClick hook.
 */
#include "engine/ui/controls/PushButton.h"

#include "engine/data/Type.h"

namespace hg {

void PushButton::Describe(Type<PushButton>& type) {
    type.Base<Control>();
    type.Field("OnClick", &PushButton::OnClick);
}

void PushButton::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event))
        OnClick.Invoke();
}

}  // namespace hg

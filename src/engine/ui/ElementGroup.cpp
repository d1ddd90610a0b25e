/*
 * Stores a group's alpha and pointer blocking for the canvas walk, and pushes a change of
 * interactability to the controls below. The first two are read during painting and hit testing,
 * so marking a change is enough for them; controls are told at once through RefreshControls.
 */
#include "engine/ui/ElementGroup.h"

#include "engine/data/Type.h"
#include "engine/ui/controls/Control.h"

namespace hg {

void ElementGroup::Describe(Type<ElementGroup>& type) {
    type.Priority(EnginePriority);
    type.Field("Alpha", &ElementGroup::Alpha, &ElementGroup::SetAlpha);
    type.Field("Interactable", &ElementGroup::IsInteractable, &ElementGroup::SetInteractable);
    type.Field("BlocksInput", &ElementGroup::BlocksInput, &ElementGroup::SetBlocksInput);
    type.Operation("SetShown", &ElementGroup::SetShown);
}

bool ElementGroup::AllowInteraction(const SceneObject& object) {
    const Ref<ElementGroup> group = object.Get<ElementGroup>();
    // A disabled group has no say. The walk follows transforms up to the root, so it goes past
    // canvases too.
    if (group && group->IsEnabled() && !group->m_isInteractable)
        return false;
    const Ref<Transform> parent = object.GetTransform().Parent();
    return !parent || AllowInteraction(parent->Object());
}

void ElementGroup::SetInteractable(bool interactable) {
    // While the group is not running it is enough to store the value, as OnEnable refreshes the
    // controls.
    if (Redraw(m_isInteractable, interactable) && IsRunning())
        RefreshControls();
}

void ElementGroup::SetShown(bool shown) {
    SetAlpha(shown ? 1.0f : 0.0f);
    SetBlocksInput(shown);
    SetInteractable(shown);
}

void ElementGroup::OnEnable() {
    ElementPart::OnEnable();
    if (!m_isInteractable)
        RefreshControls();
}

void ElementGroup::OnDisable() {
    ElementPart::OnDisable();
    if (!m_isInteractable)
        RefreshControls();
}

void ElementGroup::RefreshControls() const {
    for (const Ref<Control>& control : Object().GetAllInChildren<Control>()) {
        if (control)
            control->RefreshState(Control::Change::AtOnce);
    }
}

}  // namespace hg

/*
 * Shows or hides a panel through the `ElementGroup` on its object, which is looked up on first use
 * and kept.
 */
#include "shell/ui/UIGroup.h"

#include "engine/data/Type.h"
#include "engine/ui/ElementGroup.h"

namespace hg {

void UIGroup::Describe(Type<UIGroup>& type) {
    type.Field("Parent", &UIGroup::Parent);
    type.State("IsVisibled", &UIGroup::IsVisibled, &UIGroup::SetIsVisibled);
}

bool UIGroup::IsVisibled() const {
    // A half-faded panel counts as hidden, so asking to show it still takes effect.
    return Group().Alpha() == 1.0f;
}

void UIGroup::SetIsVisibled(bool value) {
    if (value != IsVisibled())
        Group().SetShown(value);
}

ElementGroup& UIGroup::Group() const {
    if (!_group)
        _group = Object().Get<ElementGroup>();
    return *_group;
}

}  // namespace hg

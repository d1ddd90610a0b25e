/*
 * Extends a button's colour change to further images and labels. The base class handles its own
 * look first, then the colour of the new state is set on the other parts directly, without using
 * `change`. Either half of a part may be empty.
 */
#include "shell/ui/AdvancedButton.h"

#include "engine/data/Type.h"

namespace hg {

void AdvancedButton::PartSettings::Describe(Type<PartSettings>& type) {
    type.Field("image", &PartSettings::image);
    type.Field("text", &PartSettings::text);
}

void AdvancedButton::Describe(Type<AdvancedButton>& type) {
    type.Base<PushButton>();
    type.Field("otherParts", &AdvancedButton::otherParts);
}

void AdvancedButton::ShowState(ControlState state, Change change) {
    PushButton::ShowState(state, change);
    const Color color = GetCurrentColor(state);
    for (const PartSettings& part : otherParts) {
        if (part.image)
            part.image->SetColor(color);
        if (part.text)
            part.text->SetColor(color);
    }
}

}  // namespace hg

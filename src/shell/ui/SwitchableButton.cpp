/*
 * Steps an index through a list of numbers at each click and shows a text for it. The owner of the
 * button supplies the list, sets the starting index and writes the description, since a step does
 * not change the text by itself.
 */
#include "shell/ui/SwitchableButton.h"

#include "engine/data/Type.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/PushButton.h"
#include "shell/localization/Localization.h"

namespace hg {

void SwitchableButton::Describe(Type<SwitchableButton>& type) {
    type.Field("description", &SwitchableButton::description);
    type.Field("AutoTranslate", &SwitchableButton::AutoTranslate);
    type.Field("_values", &SwitchableButton::_values);
    type.Field("_currentValue", &SwitchableButton::_currentValue);
    type.Operation("SetValue", &SwitchableButton::SetValue);
    type.Operation("Switch", &SwitchableButton::Switch);
    type.Operation("SetDescription", &SwitchableButton::SetDescription);
}

// Resets the index to 0, so a stored choice has to be set afterwards.
void SwitchableButton::SetValues(std::vector<int> values) {
    Button().OnClick.AddListener({this, &SwitchableButton::Switch});
    _values = std::move(values);
    _currentValue = 0;
}

void SwitchableButton::Switch() {
    // With four values, index 3 steps to 4 and goes back to 0. An empty list stays at 0.
    if (++_currentValue >= std::ssize(_values))
        _currentValue = 0;
}

void SwitchableButton::SetDescription(const std::string& text) const {
    if (description)
        description->SetText(AutoTranslate ? Localization::Translate(text) : text);
}

PushButton& SwitchableButton::Button() const {
    // Looked up on first use and then kept, so it also works before this component has started.
    if (!_button)
        _button = Object().Get<PushButton>();
    return *_button;
}

}  // namespace hg

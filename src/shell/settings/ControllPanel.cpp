/*
 * Links two sliders and the layout buttons to a set of draggable proxies. Slider changes go to
 * every proxy and straight to the preferences, while the proxies store their own layout only on
 * Save or ResetData. SetEditMode switches the panel, the proxies and the two input groups
 * together.
 */
#include "shell/settings/ControllPanel.h"

#include "engine/data/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/controls/Slider.h"
#include "framework/core/touch/ControllerButton.h"

namespace hg {
namespace {

constexpr std::string_view SizeKey = "MobileUI/Size";
constexpr std::string_view TransparentKey = "MobileUI/Transparent";

// Skips empty references, so a control missing from the scene does no harm. std::invoke lets the
// visitor be either a lambda or a pointer to a member function such as Save.
template <class Visit>
void ForEachPresent(const std::vector<Ref<ControllerButton>>& proxies, const Visit& visit) {
    for (const Ref<ControllerButton>& proxy : proxies) {
        if (proxy)
            std::invoke(visit, *proxy);
    }
}

}  // namespace

void ControllPanel::Describe(Type<ControllPanel>& type) {
    type.Base<UIGroup>();
    type.Field("controlls", &ControllPanel::controlls);
    type.Field("size", &ControllPanel::size);
    type.Field("transparent", &ControllPanel::transparent);
    type.Field("gameInput", &ControllPanel::gameInput);
    type.Field("settingInput", &ControllPanel::settingInput);
    type.Operation("Save", &ControllPanel::Save);
    type.Operation("ResetData", &ControllPanel::ResetData);
}

float ControllPanel::SavedSize() {
    return Preferences::GetFloat(SizeKey, ControllerButton::DefaultSetting);
}

float ControllPanel::SavedTransparent() {
    return Preferences::GetFloat(TransparentKey, ControllerButton::DefaultSetting);
}

void ControllPanel::SetEditMode(bool value) {
    SetIsVisibled(value);
    ForEachPresent(controlls, [value](ControllerButton& proxy) { proxy.SwitchEditMode(value); });
    // The groups are opposites: opening the editor passes false, which hides the game's input and
    // shows the proxies.
    SetVisibleInput(!value);
}

void ControllPanel::Save() const {
    ForEachPresent(controlls, &ControllerButton::Save);
}

void ControllPanel::ResetData(float defaultValue) const {
    ForEachPresent(controlls, &ControllerButton::ResetData);
    // The sliders move after the proxies are reset, so the size and transparency their listeners
    // set are applied on top of the restored layout.
    size->SetValue(defaultValue);
    transparent->SetValue(defaultValue);
}

void ControllPanel::SetScale(float value) const {
    ForEachPresent(controlls, [value](ControllerButton& proxy) { proxy.Size = value; });
    // Written on each change, without waiting for Save, which is why the slider's place outlives a
    // layout that was dropped.
    Preferences::SetFloat(SizeKey, value);
}

void ControllPanel::SetTransparent(float value) const {
    ForEachPresent(controlls, [value](ControllerButton& proxy) { proxy.Transparent = value; });
    Preferences::SetFloat(TransparentKey, value);
}

void ControllPanel::SetVisibleInput(bool forGame) const {
    gameInput->SetShown(forGame);
    settingInput->SetShown(!forGame);
}

void ControllPanel::OnStart() {
    // Before the listeners, so that an unsaved slider does not change the controls.
    if (Preferences::HasKey(SizeKey))
        size->SetValue(SavedSize());
    // Each key is tested by itself. Without one, the slider keeps the value it has in the scene
    // instead of jumping to the default setting.
    if (Preferences::HasKey(TransparentKey))
        transparent->SetValue(SavedTransparent());

    size->OnChanged.AddListener({this, &ControllPanel::SetScale});
    transparent->OnChanged.AddListener({this, &ControllPanel::SetTransparent});
    // Loading comes last, so each proxy starts from its own stored layout.
    ForEachPresent(controlls, &ControllerButton::Load);
}

}  // namespace hg

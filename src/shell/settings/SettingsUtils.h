/*
 * Turns stored switches over by reading the setting, negating it and passing it to the method that
 * sets it. It keeps no state, so changes made elsewhere are respected.
 */
#pragma once

#include "engine/scene/Component.h"
#include "shell/settings/SettingsContainer.h"

namespace hg {

/// The settings that are switches, for buttons.
class SettingsUtils final : public Component {
public:
    static void Describe(Type<SettingsUtils>& type);

    void SwitchFPS() const { ShowFPS(!SettingsContainer::ShowFPS()); }
    void ShowFPS(bool value) const { SettingsContainer::SetShowFPS(value); }
    void SwitchSubtitle() const { ShowSubtitles(!SettingsContainer::EnableSubtitles()); }
    void ShowSubtitles(bool value) const { SettingsContainer::SetEnableSubtitles(value); }
};

}  // namespace hg

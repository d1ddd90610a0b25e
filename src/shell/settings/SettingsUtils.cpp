/*
 * Names the switch operations for data, both those that turn a setting over and those that set it
 * to a given value.
 */
#include "shell/settings/SettingsUtils.h"

#include "engine/data/Type.h"

namespace hg {

void SettingsUtils::Describe(Type<SettingsUtils>& type) {
    type.Operation("SwitchFPS", &SettingsUtils::SwitchFPS);
    type.Operation("ShowFPS", &SettingsUtils::ShowFPS);
    type.Operation("SwitchSubtitle", &SettingsUtils::SwitchSubtitle);
    type.Operation("ShowSubtitles", &SettingsUtils::ShowSubtitles);
}

}  // namespace hg

/*
 * Puts spoken phrases into a label and shows or hides the whole group around it, depending on the
 * player's options.
 */
#include "framework/hud/frame/SubtitlesUI.h"

#include "engine/data/Type.h"
#include "engine/ui/Label.h"
#include "framework/core/game/PlayerOptions.h"

namespace hg {

void SubtitlesUI::Describe(Type<SubtitlesUI>& type) {
    type.Base<HUD_ScreenBehaviour>();
    type.Field("text", &SubtitlesUI::text);
    type.Field("clearOnPlay", &SubtitlesUI::clearOnPlay);
    type.Operation("ShowPhrase", &SubtitlesUI::ShowPhrase);
    type.Operation("HidePhrase", &SubtitlesUI::HidePhrase);
}

bool SubtitlesUI::EnabledInSettings() const {
    return PlayerOptions::Current().ShowsSubtitles();
}

void SubtitlesUI::ShowPhrase(const std::string& phrase) {
    // The option is read for every phrase, so a change takes effect with the next one.
    SetVisible(EnabledInSettings());
    text->SetText(phrase);
}

void SubtitlesUI::HidePhrase() {
    // The text stays in the label; only the group is hidden.
    SetVisible(false);
}

void SubtitlesUI::OnStart() {
    if (clearOnPlay)
        text->SetText("");
    SetVisible(false);
}

}  // namespace hg

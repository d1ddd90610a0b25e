#pragma once

#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class Label;

/// The line that shows what is being said.
class SubtitlesUI final : public HUD_ScreenBehaviour {
public:
    static void Describe(Type<SubtitlesUI>& type);

    bool EnabledInSettings() const;

    /// With subtitles switched off the text is set but stays hidden.
    void ShowPhrase(const std::string& phrase);
    void HidePhrase();

private:
    void OnStart() override;

    Ref<Label> text;
    bool clearOnPlay = true;
};

}  // namespace hg

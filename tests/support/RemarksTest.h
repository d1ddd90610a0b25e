#pragma once

#include "engine/ui/Label.h"

#include <string>
#include <string_view>

namespace hg {

/// The components of a reaction speaker whose scenarios 0 to 3 each say their own number on its label.
constexpr std::string_view NumberedSpeaker = R"("Canvas": {}, "Label": {}, "LocalizationBehaviour": {},
    "AdditionalSpeaker": {"scenarios": [
        {"Phrases": [{"phraseID": "0"}], "BeginSubtitle": ["Label.Text"]},
        {"Phrases": [{"phraseID": "1"}], "BeginSubtitle": ["Label.Text"]},
        {"Phrases": [{"phraseID": "2"}], "BeginSubtitle": ["Label.Text"]},
        {"Phrases": [{"phraseID": "3"}], "BeginSubtitle": ["Label.Text"]}]})";

/// A test that listens to the `NumberedSpeaker` on the object "Remarks".
template <class Fixture>
class RemarksTest : public Fixture {
protected:
    /// Long enough for a remark to end.
    static constexpr float RemarkSeconds = 1.5f;

    /// What has been said since the last call. Empty for nothing.
    static std::string TakeRemark() {
        Label& subtitle = Fixture::template At<Label>("Remarks");
        std::string said(subtitle.Text());
        subtitle.SetText("");
        return said;
    }

    /// The same, after which the remark is given time to end.
    std::string Said() {
        std::string said = TakeRemark();
        this->RunSeconds(RemarkSeconds);
        return said;
    }
};

}  // namespace hg

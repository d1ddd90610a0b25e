/*
 * Fills the controls of a small panel from its own preferences at start, and stores the two
 * switches when their operations are called. The operations are described by name, so that data
 * can bind controls to them.
 */
#include "shell/settings/Settings.h"

#include "engine/data/Type.h"
#include "engine/host/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace hg {
namespace {

constexpr std::string_view SubtitlesKey = "Subtitles";
constexpr std::string_view GammaKey = "Gamma";
constexpr std::string_view FpsKey = "FPS";

}  // namespace

void Settings::Describe(Type<Settings>& type) {
    type.Field("SubtitlesToggle", &Settings::SubtitlesToggle);
    type.Field("GammaSlider", &Settings::GammaSlider);
    type.Field("FPSToggle", &Settings::FPSToggle);
    type.Field("StorePage", &Settings::m_storePage);
    type.Operation("SetSubtitles", &Settings::SetSubtitles);
    type.Operation("ActiveFPS", &Settings::ActiveFPS);
    type.Operation("OpenFeedback", &Settings::OpenFeedback);
}

// Stored as 1 or 0. `OnStart` takes exactly 1 for on, so another number in the preferences shows
// the toggle as off.
void Settings::SetSubtitles(bool value) const {
    Preferences::SetInt(SubtitlesKey, value ? 1 : 0);
}

void Settings::ActiveFPS(bool value) const {
    Preferences::SetInt(FpsKey, value ? 1 : 0);
}

void Settings::OpenFeedback() const {
    Application::OpenAddress(m_storePage);
}

void Settings::OnStart() {
    // A panel may lack some of these controls. The two toggles show on while nothing has been
    // stored yet.
    if (SubtitlesToggle)
        SubtitlesToggle->SetOn(Preferences::GetInt(SubtitlesKey, 1) == 1);
    if (GammaSlider)
        GammaSlider->SetValue(static_cast<float>(Preferences::GetInt(GammaKey)));
    if (FPSToggle)
        FPSToggle->SetOn(Preferences::GetInt(FpsKey, 1) == 1);
}

}  // namespace hg

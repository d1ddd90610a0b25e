#pragma once

#include "engine/scene/Component.h"

namespace hg {

class Slider;
class Toggle;

/// A small settings panel with preferences of its own, which have nothing to do with `SettingsContainer`.
class Settings final : public Component {
public:
    static void Describe(Type<Settings>& type);

    void SetSubtitles(bool value) const;
    void ActiveFPS(bool value) const;

    /// Opens the game's page in the store.
    void OpenFeedback() const;

private:
    void OnStart() override;

    Ref<Toggle> SubtitlesToggle;
    Ref<Slider> GammaSlider;
    Ref<Toggle> FPSToggle;
    std::string m_storePage = "https://example.com/hollowgrin";
};

}  // namespace hg

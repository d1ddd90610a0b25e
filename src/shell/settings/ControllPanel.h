#pragma once

#include "shell/ui/UIGroup.h"

#include <vector>

namespace hg {

class ControllerButton;
class Slider;

/// The editor of the touch layout. While it is open the real controls give way to proxies that can be dragged,
/// and two sliders size and fade them all. Closing it drops whatever was not saved.
class ControllPanel final : public UIGroup {
public:
    static void Describe(Type<ControllPanel>& type);

    /// Where the sliders were left. They are remembered even when the layout was not saved.
    static float SavedSize();
    static float SavedTransparent();

    void SetEditMode(bool value);
    void Save() const;

    /// Stores the scene's own layout, and puts both sliders at `defaultValue`.
    void ResetData(float defaultValue = 0.5f) const;

    void SetScale(float value) const;
    void SetTransparent(float value) const;

    /// Shows either the real controls or their proxies.
    void SetVisibleInput(bool forGame) const;

private:
    void OnStart() override;

    std::vector<Ref<ControllerButton>> controlls;
    Ref<Slider> size;
    Ref<Slider> transparent;
    Ref<ElementGroup> gameInput;
    Ref<ElementGroup> settingInput;
};

}  // namespace hg

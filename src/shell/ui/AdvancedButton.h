#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/PushButton.h"

namespace hg {

/// A button that also gives further images and labels the colour of its state.
class AdvancedButton final : public PushButton {
public:
    struct PartSettings {
        static void Describe(Type<PartSettings>& type);

        Ref<Image> image;
        Ref<Label> text;
    };

    static void Describe(Type<AdvancedButton>& type);

    /// Without the multiplier.
    Color GetCurrentColor(ControlState state) const { return GetColors().Of(state); }

private:
    void ShowState(ControlState state, Change change) override;

    std::vector<PartSettings> otherParts;
};

}  // namespace hg

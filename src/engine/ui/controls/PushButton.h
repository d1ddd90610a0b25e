#pragma once

#include "engine/ui/controls/Control.h"

namespace hg {

/// Calls its hook when it is pressed and released with the pointer still on it.
class PushButton : public Control {
public:
    static void Describe(Type<PushButton>& type);

    void OnPointerClick(const PointerEvent& event) override;

    Hook<> OnClick;
};

}  // namespace hg

#pragma once

#include "engine/ui/controls/Control.h"

namespace hg {

/// A switch that each click flips.
class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return m_isOn; }

    /// A change calls `OnChanged`, whoever made it.
    void SetOn(bool on);

    Hook<bool> OnChanged;

private:
    void OnValidate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void ShowMark(float seconds) const;

    Ref<Graphic> m_mark;  ///< Seen while it is on.
    bool m_isOn = false;
    bool m_isLoaded = false;
};

}  // namespace hg

#pragma once

#include "engine/scene/Component.h"

namespace hg {

class ElementGroup;

/// A panel that is shown, made interactable and made to block input all at once: the base of every menu, screen and
/// popup. Its object needs an `ElementGroup`, and stays active while it is hidden.
class UIGroup : public Component {
public:
    static void Describe(Type<UIGroup>& type);

    /// True only when it is fully opaque.
    virtual bool IsVisibled() const;

    /// Does nothing when `IsVisibled` already says so.
    virtual void SetIsVisibled(bool value);

    /// The group that contains this one.
    Ref<UIGroup> Parent;

private:
    ElementGroup& Group() const;

    mutable Ref<ElementGroup> _group;
};

}  // namespace hg

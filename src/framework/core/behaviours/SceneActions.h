#pragma once

#include "engine/scene/SceneObject.h"

namespace hg {

/// Switches objects off before the first frame, once they have had their creation calls.
class DisableAtStart final : public Component {
public:
    static void Describe(Type<DisableAtStart>& type);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> m_Objects;
};

/// Lets a button open an address.
class ApplicationUtils final : public Component {
public:
    static void Describe(Type<ApplicationUtils>& type);

    void OpenURL(const std::string& address) const;
};

}  // namespace hg

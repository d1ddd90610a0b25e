#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace hg {

class Material;
class MeshRenderer;

/// Fades the pieces of a broken thing out and then removes them.
class DebrisFader final : public Component {
public:
    static void Describe(Type<DebrisFader>& type);

    DebrisFader();
    ~DebrisFader() override;

    void StartFading();

    bool IsFading() const { return m_StartedFading; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool m_StartAutomatically = true;
    float m_FadeDuration = 10.0f;  ///< Seconds.
    Ref<Material> m_FadeMaterial;  ///< A see-through material that every piece is drawn with while it fades.
    Curve m_FadeCurve = Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);  ///< Opacity over the share of the fade done.
    float m_DestroyTime = 0.0f;                                    ///< Game time.
    std::vector<Ref<MeshRenderer>> m_Renderers;
    Ref<Material> m_SharedMaterial;  ///< This object's own copy of the fade material.
    bool m_StartedFading = false;

    std::unique_ptr<Material> m_OwnedMaterial;
};

}  // namespace hg

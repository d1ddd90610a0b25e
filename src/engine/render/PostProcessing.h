#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

#include <optional>

namespace hg {

/// Blurs the background. What an overlay camera shows stays sharp.
struct DepthOfField {
    static void Describe(Type<DepthOfField>& type);

    bool Active = false;
    float SharpDistance = 8.0f;     ///< Metres up to which nothing is blurred.
    float BlurredDistance = 30.0f;  ///< Metres from which the blur is full.
    float Radius = 0.007f;          ///< Of the full blur, as a part of the screen's height.
};

struct ColorGrading {
    static void Describe(Type<ColorGrading>& type);

    float Saturation = 0.0f;  ///< -100 is grey, and 100 doubles the colour.
};

/// The effects on the finished picture of the world. Copy it to change it without touching the shared one.
struct PostProcessingProfile final : Asset {
    static void Describe(Type<PostProcessingProfile>& type);

    std::optional<hg::DepthOfField> DepthOfField;
    std::optional<hg::ColorGrading> ColorGrading;

    // Both 0..1, and left out at quality levels without the film look.
    float Vignette = 0.0f;
    float Grain = 0.0f;
};

/// Applies a profile to the whole picture. Of several that are running, the last to be enabled counts.
class PostProcessingVolume final : public Component {
public:
    static void Describe(Type<PostProcessingVolume>& type);

    Ref<PostProcessingProfile> Profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hg

/*
 * Registers the concrete components of rendering with `ComponentTypes` in one call; the abstract
 * bases `Drawable` and `Renderer` are not among them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Renderers.h"
#include "engine/scene/ComponentType.h"

namespace hg {

void RegisterRenderComponents() {
    ComponentTypes::Register<Camera, Light, MeshRenderer, PostProcessingVolume, SceneAtmosphere, SkinnedMeshRenderer>();
}

}  // namespace hg

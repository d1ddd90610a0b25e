/*
 * Puts a randomly drawn material on a renderer, at the start and whenever the operation is called.
 */
#include "world/props/RandomMaterial.h"

#include "engine/base/RandomElement.h"
#include "engine/data/Type.h"
#include "engine/render/Renderers.h"

namespace hg {

void RandomMaterial::Describe(Type<RandomMaterial>& type) {
    type.Field("targetRenderer", &RandomMaterial::targetRenderer);
    type.Field("materials", &RandomMaterial::materials);
    type.Operation("ChangeMaterial", &RandomMaterial::ChangeMaterial);
}

void RandomMaterial::ChangeMaterial() const {
    // The renderer is touched only when there is something to draw from, so an empty list needs no
    // renderer.
    if (!materials.empty())
        targetRenderer->SetMaterial(Random::Element(materials));
}

}  // namespace hg

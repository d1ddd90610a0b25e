#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hg {

class Material;
class Renderer;

/// Gives a renderer one of several materials at the start. With none listed it keeps its own.
class RandomMaterial final : public Component {
public:
    static void Describe(Type<RandomMaterial>& type);

    void ChangeMaterial() const;

private:
    void OnStart() override { ChangeMaterial(); }

    Ref<Renderer> targetRenderer;
    std::vector<Ref<Material>> materials;
};

}  // namespace hg

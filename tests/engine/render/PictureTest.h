#pragma once

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Objects.h"
#include "support/WindowTest.h"

namespace hg {

/// A camera at the origin that looks along +Z into a black, skyless scene, and boards to put in front of it.
class PictureTest : public WindowTest {
protected:
    PictureTest();

    /// A square that faces the camera. `material` is the inside of a material's record.
    MeshRenderer& AddBoard(Vector3 center, float size, std::string_view material = {});

    /// A board that shows exactly its colour, but for the fog.
    MeshRenderer& AddFlatBoard(Vector3 center, float size, std::string_view color);

    template <class T>
    static T& Add(Vector3 position = {}) {
        SceneObject& object = Objects::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object.Add<T>();
    }

    /// Runs a frame and keeps its picture.
    const Picture& Shoot();

    /// The mean colour, 0..1, of a few pixels of the kept picture around a point of the world.
    Vector3 ColorAt(Vector3 point) const;
    float BrightnessAt(Vector3 point) const { return Dot(ColorAt(point), Vector3(1.0f / 3.0f)); }

private:
    Picture m_picture;
    int m_materialCount = 0;
};

}  // namespace hg

#pragma once

#include <memory>

namespace hg {

class DrawQueue;
class Drawable;
class TerrainData;
class Vegetation;

namespace gl {
class Program;
}

/// Does the drawing for a `Drawable` whose own folder knows nothing of GL. Making one needs a context.
class Painter {
public:
    /// What is painted must outlive the painter.
    static std::unique_ptr<Painter> Of(const TerrainData& data);
    static std::unique_ptr<Painter> Of(const Vegetation& vegetation);

    virtual ~Painter() = default;

    virtual void Submit(Drawable& owner, DrawQueue& queue) = 0;
    virtual void Draw(const gl::Program& program, int piece) const = 0;
};

}  // namespace hg

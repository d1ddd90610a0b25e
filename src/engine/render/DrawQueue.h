#pragma once

#include "engine/render/View.h"

#include <span>
#include <vector>

namespace hg {

class Drawable;
class Material;

/// What a vertex shader has to do to place a vertex.
enum class Placement : std::uint8_t { Plain, Skinned, Instanced };

/// One draw call. The renderer sets up the material and the lamps, and leaves the rest to `Drawable::Draw`.
struct DrawItem {
    Drawable* Owner = nullptr;
    const hg::Material* Material = nullptr;
    hg::Bounds Bounds;  ///< In the world. It decides the order, and which lamps count.
    int Piece = 0;      ///< Handed back to the owner.
    hg::Placement Placement = Placement::Plain;
    bool IsMirrored = false;  ///< A negative scale has turned the triangles inside out.

    /// A lower order is drawn first, whatever the distance. Ground comes after what stands on it and hides it.
    int Order = 0;
};

/// What one view draws in this frame. It keeps its memory from frame to frame.
class DrawQueue {
public:
    struct Entry {
        DrawItem Item;
        float Depth = 0.0f;
        std::size_t Arrival = 0;  ///< Settles ties, so that nothing flickers.
    };

    /// Forgets the last frame's items.
    void Begin(const View& view);

    const View& GetView() const { return m_view; }

    /// The material decides whether it is opaque or blended. A shadow's view drops what is blended.
    void Add(const DrawItem& item);

    /// Opaque items near to far, so that hidden pixels are not shaded; blended ones far to near.
    void Sort();

    std::span<const Entry> Opaque() const { return m_opaque; }
    std::span<const Entry> Blended() const { return m_blended; }

private:
    View m_view;
    std::vector<Entry> m_opaque;
    std::vector<Entry> m_blended;
};

}  // namespace hg

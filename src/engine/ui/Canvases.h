#pragma once

#include "engine/base/Service.h"
#include "engine/ui/Element.h"
#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/text/TextBlock.h"

namespace hg {

class Sprite;

/// Lays out the running canvases, finds what lies under a point, and makes the list that the renderer draws.
/// All three are done only after a change, and none needs a graphics context.
class Canvases final : public Service<Canvases> {
public:
    /// Brings every rectangle up to date.
    static void Arrange();

    /// The frontmost object whose graphic blocks input at a screen point; empty when there is none.
    static Ref<SceneObject> ObjectAt(Vector2 screenPoint);

    /// Draws text over everything for this frame only, without an element. Lengths are in screen pixels.
    static void DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color = Colors::White);

    /// What the interface looks like now.
    static const DrawList& Paint();

    /// Something that can be seen or touched is no longer as it was.
    static void MarkChanged() { ++Instance().m_changes; }

    /// The same number means the same interface.
    static std::uint64_t ChangeCount();

    /// Drops the last frame's loose texts and advances the cross-fades.
    void BeginFrame();

    Sheets& GetSheets() { return m_sheets; }

private:
    friend class Canvas;
    friend class Graphic;

    struct LooseText {
        TextBlock Block;
        Rect Box;
        hg::Color Color;
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void AddFading(Graphic& graphic);

    static Element* ElementAt(Element& element, Vector2 screenPoint);
    /// Returns the pictures that were left out for want of a place on a sheet.
    std::vector<Sprite*> PaintAll();
    static void PaintTree(Painter& painter, Element& element, float alpha, Rect clip);

    std::vector<Canvas*> m_canvases;  ///< Back to front.
    std::vector<Ref<Graphic>> m_fading;
    std::vector<LooseText> m_looseTexts;  ///< Kept from frame to frame for their memory.
    std::size_t m_looseTextCount = 0;
    Sheets m_sheets;
    DrawList m_drawList;
    Vector2 m_arrangedScreenSize;
    std::uint64_t m_changes = 1;
    std::uint64_t m_arrangedChanges = 0;
    std::uint64_t m_paintedChanges = 0;
};

}  // namespace hg

/*
 * Runs the interface on one change counter: laying out and painting remember the count they last
 * dealt with and do nothing until it moves on. A query or a paint brings the layout up to date
 * first, then walks the element trees of the sorted canvases, front to back for a hit and back to
 * front for drawing. Canvases register when enabled and graphics when a fade starts, and
 * BeginFrame has to run once a frame to drop loose texts and advance fades.
 */
#include "engine/ui/Canvases.h"

#include "engine/host/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/drawing/Painter.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace hg {

void Canvases::Arrange() {
    Canvases& self = Instance();
    if (std::exchange(self.m_arrangedScreenSize, Screen::Size()) != Screen::Size())
        MarkChanged();
    if (self.m_arrangedChanges == self.m_changes)
        return;
    for (const Canvas* canvas : self.m_canvases) {
        Element& root = canvas->GetElement();
        Guarded(root, [&] {
            root.Place();
            root.ArrangeChildren();
        });
    }
    // Read after the loop, because placing elements can itself raise the count, and those changes
    // are already dealt with.
    self.m_arrangedChanges = self.m_changes;
}

std::uint64_t Canvases::ChangeCount() {
    // Arranging can raise the count, so it comes before the reading.
    Arrange();
    return Instance().m_changes;
}

Ref<SceneObject> Canvases::ObjectAt(Vector2 screenPoint) {
    Arrange();
    const std::vector<Canvas*>& canvases = Instance().m_canvases;
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (const Element* found = ElementAt(canvas->GetElement(), screenPoint))
            return found->Object();
    }
    return nullptr;
}

// Searches in the reverse of painting order: later children before earlier ones, and the element's
// own graphic last, since it is painted beneath its children. A group or a clipping edge that
// turns the pointer away does so for the whole subtree.
Element* Canvases::ElementAt(Element& element, Vector2 screenPoint) {
    const Element::Parts& parts = element.GetParts();
    if (parts.Group && !parts.Group->TakesPointer())
        return nullptr;
    if (element.ClipsChildren() && !element.Contains(screenPoint))
        return nullptr;

    const std::span<Element* const> children = element.Children();
    for (Element* child : std::views::reverse(children)) {
        if (Element* found = ElementAt(*child, screenPoint))
            return found;
    }
    return parts.Graphic && parts.Graphic->BlocksInput() && element.Contains(screenPoint) ? &element : nullptr;
}

void Canvases::DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color) {
    Canvases& self = Instance();
    // Blocks past the count are left from earlier frames and are reused before the list grows.
    if (self.m_looseTextCount == self.m_looseTexts.size())
        self.m_looseTexts.emplace_back();
    LooseText& loose = self.m_looseTexts[self.m_looseTextCount];
    loose.Block.SetText(text);
    loose.Block.SetStyle(style);
    loose.Box = box;
    loose.Color = color;

    // A font that cannot be loaded is the caller's fault to hear of, not the renderer's.
    loose.Block.Measure(box.Width());
    ++self.m_looseTextCount;
    MarkChanged();
}

const DrawList& Canvases::Paint() {
    Canvases& self = Instance();
    if (std::exchange(self.m_paintedChanges, ChangeCount()) == self.m_changes)
        return self.m_drawList;

    // Pictures seen for the first time are decoded together, and then everything is painted again with them.
    if (const std::vector<Sprite*> unplaced = self.PaintAll(); !unplaced.empty()) {
        Sprite::Place(unplaced);
        self.PaintAll();
    }
    return self.m_drawList;
}

std::vector<Sprite*> Canvases::PaintAll() {
    const Rect screen{{}, Screen::Size()};
    Painter painter(m_drawList, screen.Max);
    m_drawList.Glyphs = &m_sheets.Glyphs();
    for (const Canvas* canvas : m_canvases)
        PaintTree(painter, canvas->GetElement(), 1.0f, screen);
    for (LooseText& loose : std::span(m_looseTexts).first(m_looseTextCount)) {
        painter.Begin({}, loose.Color, screen);
        loose.Block.Paint(painter, loose.Box);
    }
    return painter.Unplaced();
}

// Alpha and clip are passed by value, so what one branch narrows does not reach its siblings.
// Groups multiply: 0.5 inside 0.5 draws at 0.25.
void Canvases::PaintTree(Painter& painter, Element& element, float alpha, Rect clip) {
    const Element::Parts& parts = element.GetParts();
    if (parts.Group)
        alpha *= parts.Group->Alpha();
    if (alpha <= 0.0f)
        return;

    if (Graphic* graphic = parts.Graphic) {
        const Color color = graphic->GetColor() * graphic->Tint() * Colors::White.WithAlpha(alpha);
        if (color.A > 0.0f) {
            painter.Begin(element.GetTransform().WorldPose(), color, clip);
            Guarded(*graphic, [&] { graphic->Paint(painter); });
        }
    }

    // Comes after the element's own graphic, which is cut by its ancestors' edges and not by its
    // own.
    if (element.ClipsChildren())
        clip = Overlap(clip, element.WorldBox());
    for (Element* child : element.Children())
        PaintTree(painter, *child, alpha, clip);
}

void Canvases::BeginFrame() {
    // Without texts to drop, the count stays put and an unchanged interface is not painted again.
    if (std::exchange(m_looseTextCount, 0) > 0)
        MarkChanged();
    std::erase_if(m_fading,
                  [](const Ref<Graphic>& graphic) { return !graphic || !graphic->AdvanceFade(Time::UnscaledDelta()); });
}

void Canvases::Add(Canvas& canvas) {
    const auto isBehind = [](const Canvas* a, const Canvas* b) {
        return a->Order() != b->Order() ? a->Order() < b->Order() : SceneOrder()(a, b);
    };
    m_canvases.insert(std::ranges::upper_bound(m_canvases, &canvas, isBehind), &canvas);
    canvas.GetElement().Place();
    MarkChanged();
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
    MarkChanged();
}

void Canvases::AddFading(Graphic& graphic) {
    // A second entry would advance the same fade twice in a frame.
    if (std::ranges::find(m_fading, &graphic, &Ref<Graphic>::Get) == m_fading.end())
        m_fading.emplace_back(graphic);
}

}  // namespace hg

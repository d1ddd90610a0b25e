#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchors.h"

#include <optional>

namespace hg {

class Canvas;
class ElementGroup;
class Graphic;
class Layout;
class LayoutItem;

/// A rectangle of the interface, in canvas units. It keeps its object's transform at its pivot, and the transform's
/// rotation and scale apply about that point. Moving the transform moves the element.
///
/// Below a canvas, world space is screen pixels from the bottom left: a transform's `SetPosition` puts the pivot
/// under a finger, and its `PointToLocal` finds the finger within `LocalRect`.
class Element final : public Component, private TransformWatcher {
public:
    /// The running components of this object that shape the element; null where there is none.
    struct Parts {
        hg::Canvas* Canvas = nullptr;
        ElementGroup* Group = nullptr;
        hg::Graphic* Graphic = nullptr;
        hg::Layout* Layout = nullptr;
        LayoutItem* Item = nullptr;
    };

    static void Describe(Type<Element>& type);

    /// The object's element. An object without one gets one that fills its parent.
    static Element& Of(SceneObject& object);

    const Anchors& GetAnchors() const { return m_anchors; }
    void SetAnchors(const Anchors& anchors) { Reshape(m_anchors, anchors); }

    /// In fractions of the element. Until one is set it is the middle of the anchors, so "TopLeft" hangs by that
    /// corner.
    Vector2 Pivot() const { return m_pivot.value_or((m_anchors.Min + m_anchors.Max) * 0.5f); }
    void SetPivot(Vector2 pivot) { Reshape(m_pivot, std::optional(pivot)); }

    /// The anchored position: from the anchors to the pivot. A layout overrules it. One that is not finite is refused.
    Vector2 Position() const;
    void SetPosition(Vector2 position);

    /// What the element has beyond the span of its anchors: its whole size along an axis that does not stretch.
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { Reshape(m_size, size); }

    /// The outcome, measured from the pivot. What a layout or a parent has to say arrives by the next drawing.
    const Rect& LocalRect() const { return m_rect; }

    /// The upright box round it in screen pixels, with all layout brought up to date.
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const { return ScreenRect().Center(); }

    /// Whether a screen point lies on it, however it is turned.
    bool Contains(Vector2 screenPoint) const;

    /// Whether what lies below it is cut off at its edges.
    bool ClipsChildren() const { return m_clipsChildren; }

    /// Empty for a canvas.
    Ref<Element> Parent() const;

    /// The running elements directly below, back to front.
    std::span<Element* const> Children();

    const Parts& GetParts() const { return m_parts; }

    /// What it asks of a layout: that of its `LayoutItem`, or else its `Size`, or where that is 0 its content's.
    float WantedWidth();
    float WantedHeight(float width);

    /// For a layout: puts the element on a rectangle of its parent.
    void PlaceIn(const Rect& slot);

    /// Has this element and those above it laid out again before they are next drawn or touched.
    void MarkStale();

private:
    friend class Canvases;
    friend class ElementPart;

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnChildrenChanged() override { MarkStale(); }

    template <class T>
    void Reshape(T& setting, const T& value) {
        if (setting == value)
            return;
        m_position = Position();
        setting = value;
        Place();
        MarkStale();
    }

    void FindParts();
    float ContentWidth();
    float ContentHeight(float width);
    Vector2 AnchorPointIn(const Ref<Element>& parent) const;
    Vector2 SizeIn(const Ref<Element>& parent);

    /// Works out its own rectangle and moves the transform there.
    void Place();
    void Settle(Vector2 pivotPoint, Vector2 size);
    void ArrangeChildren();
    Rect WorldBox() const;

    Anchors m_anchors;
    std::optional<Vector2> m_pivot;
    Vector2 m_position;
    Vector2 m_size;
    bool m_fitsWidth = false;  ///< As wide as its label or its layout needs.
    bool m_fitsHeight = false;
    bool m_clipsChildren = false;

    Rect m_rect;
    Ref<Element> m_placedIn;  ///< The parent at the last placing.
    Vector2 m_placedAt;       ///< Where that left the transform. Anywhere else, somebody has moved it since.
    Parts m_parts;
    std::vector<Element*> m_children;
    bool m_isInSlot = false;
    bool m_isStale = true;
    bool m_areChildrenStale = true;
};

/// A component that needs an `Element` beside it. Overrides of the calls below must call them too.
class ElementPart : public Component {
public:
    Element& GetElement() const;

protected:
    void OnValidate() override { GetElement(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Changes a setting that shows, and says whether it did change.
    template <class T, class V>
    bool Redraw(T& setting, const V& value) {
        if (setting == value)
            return false;
        setting = value;
        MarkChanged();
        return true;
    }

    /// The same for one that layout depends on.
    template <class T, class V>
    bool Rearrange(T& setting, const V& value) {
        const bool hasChanged = Redraw(setting, value);
        if (hasChanged)
            MarkStale();
        return hasChanged;
    }

    void MarkStale() const;

private:
    void MarkChanged() const;

    mutable Ref<Element> m_element;
};

}  // namespace hg

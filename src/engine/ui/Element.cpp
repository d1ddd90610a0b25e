/*
 * Turns anchors, pivot, size and position into a rectangle about the pivot, and keeps the object's
 * transform at that point. A changed setting places the element at once and marks it and its
 * ancestors stale; the next arrange pass from Canvases then goes down the stale branches, placing
 * children and running layouts. Since other code may move the transform too, the last placed point
 * is remembered and a difference is read as a move. ElementPart connects components to the
 * element, which looks its parts up again when one is enabled or disabled.
 */
#include "engine/ui/Element.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

#include <glm/common.hpp>

#include <utility>

namespace hg {
namespace {

template <class T>
void FindRunning(T*& part, const SceneObject& object) {
    part = nullptr;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (!part && component->IsRunning())
            part = dynamic_cast<T*>(component.get());
    }
}

}  // namespace

void Element::Describe(Type<Element>& type) {
    type.Priority(EnginePriority);
    type.Field("Anchor", &Element::GetAnchors, &Element::SetAnchors);
    type.Field("Pivot", &Element::m_pivot);
    type.Field("Size", &Element::Size, &Element::SetSize);
    type.Field("Position", &Element::Position, &Element::SetPosition);
    type.Field("FitWidth", &Element::m_fitsWidth);
    type.Field("FitHeight", &Element::m_fitsHeight);
    type.Field("ClipChildren", &Element::m_clipsChildren);
    type.State("ScreenCenter", &Element::ScreenCenter);
}

Element& Element::Of(SceneObject& object) {
    if (const Ref<Element> element = object.Get<Element>())
        return *element;
    Element& element = object.Add<Element>();
    element.SetAnchors(Anchors::Fill());
    element.SetPosition({});
    return element;
}

// Reads a transform that was moved since the last placing as a change of position: with position
// 10, placed at 110 and now at 130, it gives 30. If the parent has changed as well, the old offset
// means nothing, so the distance from the new anchor point is taken instead.
Vector2 Element::Position() const {
    const Vector2 local(GetTransform().LocalPosition());
    if (local == m_placedAt)
        return m_position;
    const Ref<Element> parent = Parent();
    return parent == m_placedIn ? m_position + (local - m_placedAt) : local - AnchorPointIn(parent);
}

void Element::SetPosition(Vector2 position) {
    if (!IsFinite(position)) {
        Log::Error("{}: refused a position that is not finite", Location());
        return;
    }
    // Makes the present transform count as placed; otherwise Position(), called from Place(),
    // would add an earlier move to the new value.
    m_placedAt = Vector2(GetTransform().LocalPosition());
    m_position = position;
    Place();
}

Rect Element::ScreenRect() const {
    Canvases::Arrange();
    return WorldBox();
}

Rect Element::WorldBox() const {
    const Transform& transform = GetTransform();
    const Vector2 half = m_rect.Size() * 0.5f;
    const Vector2 center(transform.PointToWorld({m_rect.Center(), 0.0f}));
    // Adding the absolute half-axes bounds the turned rectangle: 100 by 20 turned by a quarter has
    // a reach of 10 by 50.
    const Vector2 reach(glm::abs(transform.VectorToWorld(Axis::Right * half.x)) +
                        glm::abs(transform.VectorToWorld(Axis::Up * half.y)));
    return {center - reach, center + reach};
}

bool Element::Contains(Vector2 screenPoint) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale();
    // A scale of zero cannot be inverted, so it is ruled out before the point is taken into local
    // space.
    return scale.x * scale.y != 0.0f && m_rect.Contains(Vector2(transform.PointToLocal({screenPoint, 0.0f})));
}

Ref<Element> Element::Parent() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent && !m_parts.Canvas ? parent->Object().Get<Element>() : nullptr;
}

std::span<Element* const> Element::Children() {
    if (std::exchange(m_areChildrenStale, false)) {
        m_children.clear();
        for (const Transform* child : GetTransform().Children()) {
            Element* element = nullptr;
            FindRunning(element, child->Object());
            // A nested canvas is a root of its own, arranged and painted from the list in
            // Canvases.
            if (element && !element->m_parts.Canvas)
                m_children.push_back(element);
        }
    }
    return m_children;
}

float Element::WantedWidth() {
    if (m_parts.Item && m_parts.Item->PreferredWidth() >= 0.0f)
        return m_parts.Item->PreferredWidth();
    return m_size.x > 0.0f ? m_size.x : ContentWidth();
}

float Element::WantedHeight(float width) {
    if (m_parts.Item && m_parts.Item->PreferredHeight() >= 0.0f)
        return m_parts.Item->PreferredHeight();
    return m_size.y > 0.0f ? m_size.y : ContentHeight(width);
}

float Element::ContentWidth() {
    if (m_parts.Layout)
        return m_parts.Layout->ContentWidth();
    return m_parts.Graphic ? m_parts.Graphic->ContentWidth() : 0.0f;
}

float Element::ContentHeight(float width) {
    if (m_parts.Layout)
        return m_parts.Layout->ContentHeight(width);
    return m_parts.Graphic ? m_parts.Graphic->ContentHeight(width) : 0.0f;
}

// Climbs to the topmost element, because ArrangeChildren turns back at one that is not stale. The
// change is counted once, at the top.
void Element::MarkStale() {
    if (!IsRunning())
        return;
    m_isStale = true;
    m_areChildrenStale = true;
    if (const Ref<Element> parent = Parent())
        parent->MarkStale();
    else
        Canvases::MarkChanged();
}

void Element::OnValidate() {
    // A bare object that only gathers elements must not cut them off from their canvas.
    const Ref<Transform> parent = GetTransform().Parent();
    if (parent && parent->Object().GetInParents<Canvas>())
        Of(parent->Object());
}

void Element::OnEnable() {
    GetTransform().AddWatcher(*this);
    Place();
    MarkStale();
}

void Element::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    m_isInSlot = false;
    // The parent's cached list holds a plain pointer to this element and has to be built again.
    if (const Ref<Element> parent = Parent())
        parent->MarkStale();
}

void Element::OnTransformChanged() {
    Canvases::MarkChanged();
}

void Element::FindParts() {
    FindRunning(m_parts.Canvas, Object());
    FindRunning(m_parts.Group, Object());
    FindRunning(m_parts.Graphic, Object());
    FindRunning(m_parts.Layout, Object());
    FindRunning(m_parts.Item, Object());
    MarkStale();
}

// The pivot picks a point within the anchor span: in a parent 200 wide, anchors 0.25 to 0.75 with
// pivot 0.5 give 100 from its low edge.
Vector2 Element::AnchorPointIn(const Ref<Element>& parent) const {
    const Rect room = parent ? parent->m_rect : Rect();
    return room.Min + room.Size() * (m_anchors.Min + (m_anchors.Max - m_anchors.Min) * Pivot());
}

Vector2 Element::SizeIn(const Ref<Element>& parent) {
    const Vector2 room = parent ? parent->m_rect.Size() : Vector2();
    Vector2 size = room * (m_anchors.Max - m_anchors.Min) + m_size;
    // Width comes first, since the content's height depends on it.
    if (m_fitsWidth && IsRunning())
        size.x = ContentWidth();
    if (m_fitsHeight && IsRunning())
        size.y = ContentHeight(size.x);
    return size;
}

void Element::Place() {
    if (m_parts.Canvas) {
        const Vector2 screen = Screen::Size();
        const float scale = m_parts.Canvas->PixelsPerUnit();
        GetTransform().SetLocalScale({scale, scale, 1.0f});
        // A screen covers the screen wherever its object hangs in the scene.
        const Vector2 pivotPoint = screen * Pivot();
        const Ref<Transform> holder = GetTransform().Parent();
        // The local position is relative to the holder, while the size is in canvas units: 1920 by
        // 1080 at scale 1.5 is 1280 by 720.
        Settle(holder ? Vector2(holder->PointToLocal({pivotPoint, 0.0f})) : pivotPoint, screen / scale);
        return;
    }

    const Ref<Element> parent = Parent();
    // A slot given by a layout stands until it is released or the parent changes.
    if (m_isInSlot && parent == m_placedIn)
        return;
    m_isInSlot = false;
    // Must precede the new m_placedIn, since Position() compares the parent with the old one.
    m_position = Position();
    m_placedIn = parent;
    Settle(AnchorPointIn(parent) + m_position, SizeIn(parent));
}

void Element::PlaceIn(const Rect& slot) {
    m_isInSlot = true;
    m_placedIn = Parent();
    Settle(slot.Min + slot.Size() * Pivot(), slot.Size());
}

void Element::Settle(Vector2 pivotPoint, Vector2 size) {
    m_placedAt = pivotPoint;
    if (Vector2(GetTransform().LocalPosition()) != pivotPoint)
        GetTransform().SetLocalPosition({pivotPoint, 0.0f});

    size = glm::max(size, 0.0f);
    const Rect rect{-size * Pivot(), size * (1.0f - Pivot())};
    // A move alone leaves the children as they are, for their positions are relative to the pivot.
    if (std::exchange(m_rect, rect) != rect)
        MarkStale();
}

void Element::ArrangeChildren() {
    if (!m_isStale)
        return;
    for (Element* child : Children()) {
        if (m_parts.Layout && Layout::Governs(*child))
            continue;
        child->m_isInSlot = false;
        child->Place();
    }
    if (m_parts.Layout)
        m_parts.Layout->Arrange();
    for (Element* child : Children())
        child->ArrangeChildren();
    // Cleared last, because placing a child can mark this element stale again.
    m_isStale = false;
}

Element& ElementPart::GetElement() const {
    if (!m_element)
        m_element = Element::Of(Object());
    return *m_element;
}

void ElementPart::OnEnable() {
    GetElement().FindParts();
}

void ElementPart::OnDisable() {
    // Uses the stored element, as GetElement() could add a new one.
    if (m_element)
        m_element->FindParts();
}

void ElementPart::MarkStale() const {
    if (IsRunning())
        GetElement().MarkStale();
}

void ElementPart::MarkChanged() const {
    if (IsRunning())
        Canvases::MarkChanged();
}

}  // namespace hg

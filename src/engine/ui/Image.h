#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace hg {

/// The way in which an image grows with its fill amount. The round ways start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

void Describe(EnumType<FillDirection>& type);

/// A picture stretched over an element, or without one a plain rectangle.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { Rearrange(m_sprite, sprite); }

    /// How much of it is drawn, clamped to 0..1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Redraw(m_fillAmount, amount > 0.0f ? Clamp01(amount) : 0.0f); }

    float ContentWidth() override { return NaturalSize().x; }
    float ContentHeight(float) override { return NaturalSize().y; }
    void Paint(Painter& painter) override;

private:
    Vector2 NaturalSize() const;
    Rect DrawnRect() const;
    Rect FilledPart(const Rect& rect) const;
    void PaintSlices(Painter& painter, const Rect& rect) const;
    void PaintSector(Painter& painter, const Rect& rect) const;

    Ref<Sprite> m_sprite;
    Margins m_border;  ///< Canvas units along the picture's edges that keep their size while the middle stretches.
    bool m_keepsAspect = false;
    FillDirection m_fillDirection = FillDirection::Right;
    float m_fillAmount = 1.0f;
};

}  // namespace hg

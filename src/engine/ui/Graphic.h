#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Element.h"

namespace hg {

class Painter;

/// What an element shows: an image or a label, one to an object. It is drawn in its colour times its tint.
class Graphic : public ElementPart {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Redraw(m_color, color); }

    /// The opacity of the colour.
    float Alpha() const { return m_color.A; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    /// Shows a passing state, such as being pressed, and leaves the colour alone. Setting it ends a cross-fade.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint);

    /// Blends the tint to `tint` over unscaled seconds; at once while the graphic is not running.
    void CrossFade(Color tint, float seconds);

    /// Whether the pointer stops here, even where the graphic is transparent.
    bool BlocksInput() const { return m_blocksInput; }
    void SetBlocksInput(bool blocks) { Redraw(m_blocksInput, blocks); }

    /// The room that it would like, in canvas units.
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

    virtual void Paint(Painter& painter) = 0;

protected:
    explicit Graphic(bool blocksInput) : m_blocksInput(blocksInput) {}

private:
    friend class Canvases;

    struct Fade {
        Color From;
        Color To;
        float Seconds = 0.0f;
        float Elapsed = 0.0f;
    };

    /// False once the fade is over.
    bool AdvanceFade(float seconds);

    Color m_color = Colors::White;
    Color m_tint = Colors::White;
    std::optional<Fade> m_fade;
    bool m_blocksInput;
};

}  // namespace hg

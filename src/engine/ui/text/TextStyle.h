#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/Font.h"

namespace hg {

/// How a text is set. Lengths are in the units that it is drawn in.
struct TextStyle {
    Ref<hg::Font> Font;  ///< Empty means the default.
    float Size = 24.0f;
    float MinSize = 0.0f;  ///< Above 0, a text that does not fit shrinks as far as this.
    Alignment Align = Alignment::Left;
    bool IsBold = false;
    bool IsRich = false;  ///< Whether the tags of `Markup` count.
    bool Wraps = true;
    float LineSpacing = 1.2f;    ///< Ems from one baseline to the next.
    float LetterSpacing = 0.0f;  ///< Ems.
    float Outline = 0.0f;        ///< Its width; about a tenth of the size at most.
    Color OutlineColor = Colors::Black;
    Vector2 Shadow;  ///< Its offset; zero for none.
    Color ShadowColor = Colors::Black.WithAlpha(0.8f);

    bool operator==(const TextStyle&) const = default;
};

}  // namespace hg

/*
 * Holds a graphic's colour and tint, and runs cross-fades of the tint, which Canvases advances
 * once it has been handed the graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Type.h"
#include "engine/ui/Canvases.h"

namespace hg {

void Graphic::Describe(Type<Graphic>& type) {
    type.Priority(EnginePriority);
    type.Field("Color", &Graphic::GetColor, &Graphic::SetColor);
    type.Field("BlocksInput", &Graphic::BlocksInput, &Graphic::SetBlocksInput);
    type.State("Alpha", &Graphic::Alpha, &Graphic::SetAlpha);
    type.State("Tint", &Graphic::Tint, &Graphic::SetTint);
}

void Graphic::SetTint(Color tint) {
    m_fade.reset();
    Redraw(m_tint, tint);
}

void Graphic::CrossFade(Color tint, float seconds) {
    if (!IsRunning() || seconds <= 0.0f || tint == m_tint) {
        SetTint(tint);
        return;
    }
    // Starts from the tint now shown, so interrupting a fade causes no jump.
    m_fade = Fade{m_tint, tint, seconds};
    Canvases::Instance().AddFading(*this);
}

bool Graphic::AdvanceFade(float seconds) {
    if (!m_fade)
        return false;
    m_fade->Elapsed += seconds;
    if (m_fade->Elapsed >= m_fade->Seconds) {
        // Lands exactly on the target and drops the fade; false then takes the graphic off the
        // list in Canvases.
        SetTint(m_fade->To);
        return false;
    }
    Redraw(m_tint, Lerp(m_fade->From, m_fade->To, m_fade->Elapsed / m_fade->Seconds));
    return true;
}

}  // namespace hg

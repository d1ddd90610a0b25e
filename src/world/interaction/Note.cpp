/*
 * Shows or hides the note's overlay and in the same step takes or returns the player's controls,
 * which change hands even when no `_noteGroup` is set.
 */
#include "world/interaction/Note.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/entity/Player.h"

namespace hg {

void Note::Describe(Type<Note>& type) {
    type.Field("_noteGroup", &Note::_noteGroup);
    type.Operation("SetVisible", &Note::SetVisible);
}

void Note::SetVisible(bool value) {
    if (_noteGroup)
        _noteGroup->SetShown(value);
    if (value)
        m_controls.Take(Find::First<Player>());
    else
        m_controls.Release();
}

}  // namespace hg

/*
 * Declares a screen that subscribes to the end of the game when it starts, and writes its labels
 * in one pass.
 */
#pragma once

#include "shell/game/PlayerStats.h"
#include "shell/ui/DesktopCursor.h"
#include "shell/ui/UIGroup.h"

namespace hg {

class Label;

/// Shows the statistics at the end of the story.
class WinScreen final : public UIGroup {
public:
    static void Describe(Type<WinScreen>& type);

    void OnGameEnded();
    void Show(const PlayerStats& stats);
    // Writes the texts only, through labels that must all be assigned, and leaves visibility
    // alone.
    void SetData(const PlayerStats& stats) const;

private:
    void OnStart() override;

    Ref<Label> diffusityText;
    Ref<Label> timerText;
    Ref<Label> deatherText;
    Ref<Label> monstersKilledText;
    Ref<Label> accuracityText;
    CursorHold m_cursor;
};

}  // namespace hg

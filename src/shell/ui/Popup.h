#pragma once

#include "engine/time/Task.h"
#include "shell/ui/DesktopCursor.h"
#include "shell/ui/UIGroup.h"

#include <optional>
#include <vector>

namespace hg {

class PushButton;

enum class PopupAnswerType { Positive = 0, Negative = 1 };

void Describe(EnumType<PopupAnswerType>& type);

/// A group with answer buttons. It neither shows nor hides itself.
class Popup : public UIGroup {
public:
    using PopupAnswerType = hg::PopupAnswerType;

    struct PopupButton {
        static void Describe(Type<PopupButton>& type);

        Ref<PushButton> button;
        PopupAnswerType result = PopupAnswerType::Positive;
    };

    static void Describe(Type<Popup>& type);

    void AnswerSelected(PopupAnswerType answer) { Answer = answer; }

    /// Waits for the next answer, also while the game is paused. One answer ends all requests that overlap.
    Task<PopupAnswerType> GetResult();

    std::optional<PopupAnswerType> Answer;

protected:
    void OnStart() override;
    virtual void OnBegin() {}
    virtual void OnEnd() {}

private:
    std::vector<PopupButton> buttons;
};

/// A popup that shows itself, pauses the game and frees the cursor, and afterwards leaves both as it found them.
class GamePopup final : public Popup {
private:
    void OnStart() override;
    void OnBegin() override;
    void OnEnd() override;

    bool StartedOnPause = false;
    bool IsPaused = false;
    bool m_isOpen = false;
    CursorHold m_cursor;
};

}  // namespace hg

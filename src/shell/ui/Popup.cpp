/*
 * Turns button clicks into an awaited answer. A click writes `Answer`, and `GetResult` polls it
 * between `OnBegin` and `OnEnd`, which `GamePopup` uses to show itself, pause and free the cursor.
 */
#include "shell/ui/Popup.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/PushButton.h"
#include "shell/game/GameCoreController.h"

#include <utility>

namespace hg {
namespace {

constexpr float MillisecondsPerSecond = 1000.0f;

}  // namespace

void Describe(EnumType<PopupAnswerType>& type) {
    type.Value("Positive", PopupAnswerType::Positive);
    type.Value("Negative", PopupAnswerType::Negative);
}

void Popup::PopupButton::Describe(Type<PopupButton>& type) {
    type.Field("button", &PopupButton::button);
    type.Field("result", &PopupButton::result);
}

void Popup::Describe(Type<Popup>& type) {
    type.Base<UIGroup>();
    type.Field("buttons", &Popup::buttons);
    type.State("Answer", &Popup::Answer);
    type.Operation("AnswerSelected", &Popup::AnswerSelected);
}

Task<PopupAnswerType> Popup::GetResult() {
    OnBegin();
    // Drops an earlier answer, which would otherwise end this request at once.
    Answer.reset();
    // Looks once per fixed step, every 20 ms for a step of 0.02 s. The wait is unscaled, as a
    // popup that pauses the game would otherwise never see its answer.
    while (!Answer)
        co_await Wait::UnscaledMilliseconds(RoundToInt(Time::FixedDelta * MillisecondsPerSecond));

    const PopupAnswerType answer = *Answer;
    OnEnd();
    co_return answer;
}

void Popup::OnStart() {
    // The result is copied into the listener, which lives longer than the loop's `entry`.
    for (const PopupButton& entry : buttons)
        entry.button->OnClick.AddListener({this, [this, result = entry.result] { AnswerSelected(result); }});
}

void GamePopup::OnStart() {
    Popup::OnStart();
    if (const Ref<GameCoreController> game = GameCoreController::Instance())
        game->OnGamePaused.AddListener({this, [this](bool isPaused) { IsPaused = isPaused; }});
}

void GamePopup::OnBegin() {
    // A second request would take this popup's own pause for one that it has to leave standing.
    if (std::exchange(m_isOpen, true))
        return;
    // Noted before pausing, so that `OnEnd` resumes the game only if this popup was the one to
    // pause it.
    StartedOnPause = IsPaused;
    if (!StartedOnPause)
        GameCoreController::SetPause(true);
    SetIsVisibled(true);
    m_cursor.Take();
}

void GamePopup::OnEnd() {
    // When requests overlap, the first to finish closes the popup and the others find nothing left
    // to undo.
    if (!std::exchange(m_isOpen, false))
        return;
    if (!StartedOnPause)
        GameCoreController::SetPause(false);
    SetIsVisibled(false);
    m_cursor.Release();
}

}  // namespace hg

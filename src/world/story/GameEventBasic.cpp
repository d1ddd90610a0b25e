/*
 * Holds the data of story tasks and their spoken phrases, with lookups for the phrase to play and
 * the translated texts. The controller walks these tasks, while `_currentPhrase` tracks the
 * progress within a scenario.
 */
#include "world/story/GameEventBasic.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "shell/localization/Localization.h"

namespace hg {

void SubtitledAudio::Describe(Type<SubtitledAudio>& type) {
    type.Field("phraseID", &SubtitledAudio::phraseID);
    type.Field("phrases", &SubtitledAudio::phrases);
}

std::string SubtitledAudio::GetPhrase() const {
    // Translated on each call and not stored, so the text is looked up afresh every time.
    return Localization::Translate(phraseID);
}

void GameEventBasic::Scenario::Describe(Type<Scenario>& type) {
    type.Field("_currentPhrase", &Scenario::_currentPhrase);
    type.Field("Phrases", &Scenario::Phrases);
    type.Field("DelayBetweenPhrases", &Scenario::DelayBetweenPhrases);
    type.Field("IsOnce", &Scenario::IsOnce);
    type.State("IsPlayed", &Scenario::IsPlayed);
    type.Field("BeginSubtitle", &Scenario::BeginSubtitle);
    type.Field("EndSubtitle", &Scenario::EndSubtitle);
}

const SubtitledAudio* GameEventBasic::Scenario::GetCurrent() const {
    // With 3 phrases, indexes 0 to 2 give a phrase, while 3 and -1 give null. An index equal to
    // the size is a normal state: skipping a task sets it there. An empty scenario gives null for
    // any index.
    const bool isInRange = _currentPhrase >= 0 && _currentPhrase < std::ssize(Phrases);
    // Points into `Phrases`, so it must not be kept across a change to that list.
    return isInRange ? &Phrases.at(_currentPhrase) : nullptr;
}

void GameEventBasic::Describe(Type<GameEventBasic>& type) {
    type.Field("MustDestroy", &GameEventBasic::MustDestroy);
    type.Field("scenario", &GameEventBasic::scenario);
    type.Field("TaskTitleID", &GameEventBasic::TaskTitleID);
    type.Field("hintZone", &GameEventBasic::hintZone);
    type.Field("OnTriggered", &GameEventBasic::OnTriggered);
    type.Field("OnEndedPlay", &GameEventBasic::OnEndedPlay);
    type.Field("AutocompleteTasksID", &GameEventBasic::AutocompleteTasksID);
    type.State("IsCompleted", &GameEventBasic::IsCompleted);
}

std::string GameEventBasic::LocalizedTask() const {
    return Localization::Translate(TaskTitleID);
}

}  // namespace hg

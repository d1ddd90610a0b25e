#pragma once

#include "engine/scene/Hook.h"
#include "shell/localization/LocalizedAudio.h"

#include <string>
#include <vector>

namespace hg {

class SceneObject;

/// One phrase: its subtitle and its voice.
struct SubtitledAudio {
    static void Describe(Type<SubtitledAudio>& type);

    /// Empty when the phrase has not been recorded in the current language.
    Ref<AudioClip> GetSound() const { return phrases.GetByLanguage(); }
    std::string GetPhrase() const;

    std::string phraseID;  ///< A translation key.
    LocalizedAudio phrases;
};

/// One task of the story.
struct GameEventBasic {
    /// Phrases that are spoken one after another.
    struct Scenario {
        static void Describe(Type<Scenario>& type);

        /// Null when the index lies outside the phrases.
        const SubtitledAudio* GetCurrent() const;

        /// True while the index names a phrase.
        bool IsEnded() const { return GetCurrent() != nullptr; }

        int _currentPhrase = 0;  ///< The phrase to play next; 0 at rest.
        std::vector<SubtitledAudio> Phrases;
        float DelayBetweenPhrases = 0.0f;  ///< Scaled seconds after each phrase, the last included.
        bool IsOnce = false;
        bool IsPlayed = false;            ///< A task whose scenario is so marked never fires.
        Hook<std::string> BeginSubtitle;  ///< Given the translated text.
        Hook<> EndSubtitle;
    };

    static void Describe(Type<GameEventBasic>& type);

    bool IsPlayed() const { return scenario.IsPlayed; }
    std::string LocalizedTask() const;

    /// Its trigger is gone, and it has yet to fire.
    bool IsDue() const { return !MustDestroy && !IsPlayed() && !IsCompleted; }

    Ref<SceneObject> MustDestroy;  ///< The trigger. A task without one fires as soon as it is current.
    Scenario scenario;
    std::string TaskTitleID;    ///< A translation key.
    Ref<SceneObject> hintZone;  ///< Marks the trigger on the map. May be empty.
    Hook<> OnTriggered;
    Hook<> OnEndedPlay;                    ///< A scenario has ended, and left this task as the next objective.
    std::vector<int> AutocompleteTasksID;  ///< Tasks that this one makes needless.
    bool IsCompleted = false;
};

}  // namespace hg

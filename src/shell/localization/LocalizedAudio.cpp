/*
 * Describes the data of spoken lines, clips and table alike, and picks the clip of a line for the
 * current language.
 */
#include "shell/localization/LocalizedAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Type.h"
#include "shell/localization/Localization.h"

namespace hg {

void LocalizedAudio::Describe(Type<LocalizedAudio>& type) {
    type.Field("id", &LocalizedAudio::id);
    type.Field("RU", &LocalizedAudio::RU);
    type.Field("ENG", &LocalizedAudio::ENG);
}

// Every language but English gets the Russian clip. An unset clip comes back empty, with no
// fallback to the other one.
Ref<AudioClip> LocalizedAudio::GetByLanguage() const {
    return Localization::CurrentLanguage() == LanguageType::eng ? ENG : RU;
}

void LocalizationData::Describe(Type<LocalizationData>& type) {
    type.Field("Audios", &LocalizationData::Audios);
}

}  // namespace hg

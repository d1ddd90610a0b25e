#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Asset.h"

#include <vector>

namespace hg {

class AudioClip;

/// One spoken line in both languages.
struct LocalizedAudio {
    static void Describe(Type<LocalizedAudio>& type);

    Ref<AudioClip> GetByLanguage() const;

    std::string id;
    Ref<AudioClip> RU;
    Ref<AudioClip> ENG;
};

/// A table of spoken lines.
struct LocalizationData final : Asset {
    static void Describe(Type<LocalizationData>& type);

    /// The one loaded last.
    static inline Ref<LocalizationData> Default;

    void OnLoaded() override { Default = this; }

    std::vector<LocalizedAudio> Audios;
};

}  // namespace hg

#pragma once

#include "engine/data/Asset.h"

namespace hg {

/// An Ogg Vorbis file, mono or stereo. It stays compressed until somebody hears it.
class AudioClip final : public Asset {
public:
    static std::unique_ptr<AudioClip> Load(const std::string& path);

    /// Seconds at a pitch of 1; never 0.
    float Length() const { return m_length; }

    std::string_view Encoded() const { return m_encoded; }

private:
    std::string m_encoded;
    float m_length = 0.0f;
};

}  // namespace hg

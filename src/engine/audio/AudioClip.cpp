/*
 * Reads a whole sound file into memory and keeps it encoded, opening a decoder just once to learn
 * the length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggDecoder.h"
#include "engine/data/DataFiles.h"

namespace hg {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_unique<AudioClip>();
    clip->m_encoded = DataFiles::Read(path);
    clip->m_length = OggDecoder(clip->m_encoded).Length();
    return clip;
}

}  // namespace hg

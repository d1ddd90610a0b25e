/*
 * Keeps a picture's size at hand and decodes its pixels on request, from the file or from a
 * picture made at run time.
 */
#include "engine/model/Texture.h"

#include "engine/data/DataFiles.h"

#include <algorithm>

namespace hg {

Texture::Texture(std::string file, std::size_t offset, std::string_view bytes)
    : m_size(Picture::Measure(bytes)), m_file(std::move(file)), m_offset(offset), m_length(bytes.size()) {}

// The size is declared before the picture, so it is read before the move.
Texture::Texture(Picture picture) : m_size{picture.Width, picture.Height}, m_madePicture(std::move(picture)) {}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    return std::make_unique<Texture>(path, 0, DataFiles::Read(path));
}

Picture Texture::Decode() const {
    if (m_file.empty())
        return m_madePicture;
    return InFile(m_file, [this] {
        const std::string bytes = DataFiles::Read(m_file);
        // An offset past the end would make substr throw; clamped, it gives no bytes, which Decode
        // refuses with a DataError.
        return Picture::Decode(std::string_view(bytes).substr(std::min(m_offset, bytes.size()), m_length));
    });
}

}  // namespace hg

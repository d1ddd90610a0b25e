#pragma once

#include "engine/model/GpuCopy.h"
#include "engine/model/Picture.h"

namespace hg {

/// A PNG or JPEG picture to draw with. Loading reads only its size: the pixels are decoded when it is first drawn,
/// and are not kept.
class Texture final : public UploadedAsset {
public:
    /// A picture that is the bytes from `offset` of a data file, which the caller has read as `bytes`.
    /// Throws a `DataError` when they are not one.
    Texture(std::string file, std::size_t offset, std::string_view bytes);

    /// A picture made at run time.
    explicit Texture(Picture picture);

    static std::unique_ptr<Texture> Load(const std::string& path);

    int Width() const { return m_size.Width; }
    int Height() const { return m_size.Height; }

    /// Throws a `DataError` that names the file when the pixels are broken.
    Picture Decode() const;

private:
    PictureSize m_size;
    std::string m_file;
    std::size_t m_offset = 0;
    std::size_t m_length = 0;
    Picture m_madePicture;
};

}  // namespace hg

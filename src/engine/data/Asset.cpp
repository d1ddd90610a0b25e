/*
 * Works out an asset's name from its path and loads text assets through the data folders.
 */
#include "engine/data/Asset.h"

#include "engine/data/DataFiles.h"

namespace hg {

std::string_view Asset::Name() const {
    const std::string_view path = m_path;
    if (const std::size_t mark = path.find('#'); mark != std::string_view::npos)
        return path.substr(mark + 1);
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, keeping the whole path.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

std::unique_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    auto asset = std::make_unique<TextAsset>();
    asset->Text = DataFiles::Read(DataFiles::Exists(path) ? path : path + ".txt");
    return asset;
}

}  // namespace hg

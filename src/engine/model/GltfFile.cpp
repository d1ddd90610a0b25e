/*
 * Loads a binary glTF file into memory and hands out its contents with bounds checks. The
 * constructor checks the chunk lengths before the library parses the bytes, and turns a failed
 * parse into a `DataError`. After that, `Numbers` is the route from an accessor to a typed list:
 * it finds the bytes through `Bytes`, checks that the elements fit, and converts each component by
 * way of `double`.
 */
#include "engine/model/GltfFile.h"

#include "engine/data/DataFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace hg {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

// Copies the bytes instead of casting the pointer, since a value in the file may start at an
// address that is not aligned for `T`.
template <class T>
T Unaligned(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
double WholeNumber(const char* bytes, bool isNormalized) {
    const double value = Unaligned<T>(bytes);
    // Signed types reach one further below zero than above: as a normalised byte, -128 / 127 is
    // about -1.008 and is raised to -1, while 127 gives exactly 1.
    return isNormalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double Number(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Unaligned<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return WholeNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return WholeNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return WholeNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return WholeNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return WholeNumber<std::uint32_t>(bytes, accessor.normalized);
    default: throw DataError("an accessor holds an unknown kind of number");
    }
}

/// Returns where the binary chunk's bytes start. The library would believe a length that overshoots the file.
std::size_t CheckChunks(std::string_view bytes) {
    if (!bytes.starts_with("glTF"))
        throw DataError("this is not a binary glTF model");
    // Returns where the chunk that begins at `start` ends. The header test comes first, so that
    // the length is read inside the file and the subtraction cannot wrap. In a file of 100 bytes,
    // a first chunk of 60 ends at 12 + 8 + 60 = 80, which leaves the second at most 100 - 80 - 8 =
    // 12.
    const auto chunkEnd = [bytes](std::size_t start) {
        const bool hasHeader = start + ChunkHeaderSize <= bytes.size();
        if (!hasHeader || Unaligned<std::uint32_t>(&bytes[start]) > bytes.size() - start - ChunkHeaderSize)
            throw DataError("the model is cut short");
        return start + ChunkHeaderSize + Unaligned<std::uint32_t>(&bytes[start]);
    };
    const std::size_t jsonEnd = chunkEnd(FileHeaderSize);
    // A file may end after its JSON, so the second chunk is checked only if there are bytes left
    // for it.
    if (jsonEnd < bytes.size())
        chunkEnd(jsonEnd);
    return jsonEnd + ChunkHeaderSize;
}

/// The library reads no file and decodes no picture: both are done elsewhere, and later.
void KeepToMemory(tinygltf::TinyGLTF& loader) {
    // Answers that the picture was loaded, as a refusal would make the library reject the model.
    // The importer of materials fetches pictures through their buffer view or URI instead.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    loader.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto*, auto*, const std::string&, void*) { return false; }});
}

}  // namespace

GltfFile::GltfFile(std::string path) : m_path(std::move(path)) {
    const std::string bytes = DataFiles::Read(m_path);
    m_bufferOffset = CheckChunks(bytes);

    tinygltf::TinyGLTF loader;
    KeepToMemory(loader);
    std::string problem;
    std::string warning;
    bool isLoaded = false;
    // An exception from the parser ends up in `problem`, so both ways of failing leave through the
    // same `DataError`, which quotes the first line.
    try {
        isLoaded = loader.LoadBinaryFromMemory(&m_model, &problem, &warning,
                                               reinterpret_cast<const unsigned char*>(bytes.data()),
                                               static_cast<unsigned>(bytes.size()));
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!isLoaded)
        throw DataError(fmt::format("the model is broken: {}", problem.substr(0, problem.find('\n'))));
}

std::vector<float> GltfFile::Floats(int accessor, int components) const {
    return Numbers<float>(accessor, components);
}

std::vector<std::uint32_t> GltfFile::Integers(int accessor, int components) const {
    return Numbers<std::uint32_t>(accessor, components);
}

int GltfFile::ComponentCount(int accessor) const {
    return tinygltf::GetNumComponentsInType(At(m_model.accessors, accessor).type);
}

// The view points into `m_model`, so it must not outlive this object.
std::string_view GltfFile::Bytes(int bufferView) const {
    const tinygltf::BufferView& view = At(m_model.bufferViews, bufferView);
    const tinygltf::Buffer& buffer = At(m_model.buffers, view.buffer);
    const std::size_t size = buffer.data.size();
    // Comparing with what is left after the offset avoids a sum that could overflow: with 100
    // bytes, an offset of 90 and a length of 20, 20 > 10 throws. A buffer with a URI is refused,
    // because its bytes are not those of the binary chunk from which `FileOffset` counts.
    if (!buffer.uri.empty() || view.byteOffset > size || view.byteLength > size - view.byteOffset)
        throw DataError("a buffer view lies outside the file");
    return {reinterpret_cast<const char*>(buffer.data.data()) + view.byteOffset, view.byteLength};
}

// Does not check the view's range; `Bytes` does that.
std::size_t GltfFile::FileOffset(int bufferView) const {
    return m_bufferOffset + At(m_model.bufferViews, bufferView).byteOffset;
}

template <class T>
std::vector<T> GltfFile::Numbers(int accessorIndex, int components) const {
    const tinygltf::Accessor& accessor = At(m_model.accessors, accessorIndex);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The size is not positive when the library does not know the component type. Sparse accessors
    // keep some values elsewhere, which the loop below would miss.
    if (ComponentCount(accessorIndex) != components || numberSize <= 0 || accessor.sparse.isSparse)
        throw DataError(fmt::format("accessor {} is not a plain list of {} numbers each", accessorIndex, components));

    std::string_view bytes = Bytes(accessor.bufferView);
    // An offset beyond the view leaves no bytes, and so no room, instead of removing more than
    // there is.
    bytes.remove_prefix(std::min(accessor.byteOffset, bytes.size()));
    const std::size_t elementSize = static_cast<std::size_t>(numberSize) * components;
    // A stride of 0 means that the elements are packed tightly.
    const std::size_t stride = std::max(At(m_model.bufferViews, accessor.bufferView).byteStride, elementSize);
    // The last element needs its own size but not a full stride. With elements of 12 bytes, a
    // stride of 16 and 44 bytes, (44 - 12) / 16 + 1 = 3 fit, the last one ending at byte 44. The
    // count is compared with this before memory is reserved for it.
    const std::size_t room = bytes.size() < elementSize ? 0 : (bytes.size() - elementSize) / stride + 1;
    if (accessor.count > room)
        throw DataError(fmt::format("accessor {} runs past the end of its buffer view", accessorIndex));

    std::vector<T> numbers;
    numbers.reserve(accessor.count * components);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t offset = 0; offset < elementSize; offset += numberSize) {
            const double number = Number(&bytes[element * stride + offset], accessor);
            // NaN fails both comparisons and is refused, as are infinities and, for unsigned
            // results, negative numbers.
            const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
            if (!fits)
                throw DataError(fmt::format("accessor {} holds the number {}", accessorIndex, number));
            numbers.push_back(static_cast<T>(number));
        }
    }
    return numbers;
}

}  // namespace hg

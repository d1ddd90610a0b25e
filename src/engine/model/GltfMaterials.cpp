/*
 * Brings a model's pictures and materials into the resources. The pictures are imported first,
 * into a list in the file's own order, because a material reaches its picture by way of a texture
 * whose source is an index into that list. Colours are converted from linear light to sRGB on the
 * way, and the other factors are clamped to between 0 and 1.
 */
#include "engine/model/GltfMaterials.h"

#include "engine/data/Resources.h"
#include "engine/model/GltfFile.h"
#include "engine/model/Material.h"

#include <algorithm>
#include <filesystem>

namespace hg {
namespace {

using Images = std::vector<Ref<Texture>>;

Ref<Texture> ImportImage(const GltfFile& file, int index) {
    const tinygltf::Image& image = GltfFile::At(file.Model().images, index);
    // Without a buffer view the picture is a file named relative to the model. Normalising the
    // path gives one name to one file: "models/../textures/wood.png" becomes "textures/wood.png".
    if (image.bufferView < 0) {
        const std::filesystem::path beside = std::filesystem::path(file.Path()).parent_path() / image.uri;
        return Resources::Load<Texture>(beside.lexically_normal().generic_string());
    }
    // `Bytes` checks the view's range, so it comes before the offset of the same view is used.
    const std::string_view bytes = file.Bytes(image.bufferView);
    return Resources::Add(file.AssetPath(file.Model().images, index),
                          std::make_unique<Texture>(file.Path(), file.FileOffset(image.bufferView), bytes));
}

float Fraction(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

/// The file's colours are amounts of light, and ours are sRGB.
float ToSrgb(double linear) {
    // The curve is straight near black and a power above that: 0.5 comes out as about 0.735, while
    // 0 and 1 stay where they are. Clamping first keeps negative values out of it.
    const float light = Fraction(linear);
    return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1.0f / 2.4f) - 0.055f;
}

Color ReadColor(const std::vector<double>& channels, Color fallback) {
    // A list too short to be a colour gives the fallback. Alpha is coverage and not light, so it
    // is clamped but not put through the curve; with three channels it is 1.
    if (channels.size() < 3)
        return fallback;
    const float alpha = channels.size() > 3 ? Fraction(channels[3]) : 1.0f;
    return {ToSrgb(channels[0]), ToSrgb(channels[1]), ToSrgb(channels[2]), alpha};
}

AlphaMode ReadAlphaMode(std::string_view name) {
    if (name == "MASK")
        return AlphaMode::Cutout;
    return name == "BLEND" ? AlphaMode::Blend : AlphaMode::Opaque;
}

std::unique_ptr<Material> ReadMaterial(const GltfFile& file, const tinygltf::Material& source, const Images& images) {
    // A negative index means that the material has no such texture and gives null. Other indices
    // have to resolve twice, to a texture and then to its picture, or `At` throws.
    const auto texture = [&](int index) -> Ref<Texture> {
        return index < 0 ? nullptr : GltfFile::At(images, GltfFile::At(file.Model().textures, index).source);
    };
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;

    auto material = std::make_unique<Material>();
    material->Color = ReadColor(surface.baseColorFactor, Colors::White);
    material->MainTexture = texture(surface.baseColorTexture.index);
    material->NormalMap = texture(source.normalTexture.index);
    material->EmissionMap = texture(source.emissiveTexture.index);
    material->Emission = ReadColor(source.emissiveFactor, Colors::Black);
    material->Roughness = Fraction(surface.roughnessFactor);
    material->Metallic = Fraction(surface.metallicFactor);
    material->Alpha = ReadAlphaMode(source.alphaMode);
    material->Cutoff = Fraction(source.alphaCutoff);
    material->IsDoubleSided = source.doubleSided;
    return material;
}

}  // namespace

void ImportMaterials(const GltfFile& file) {
    const tinygltf::Model& model = file.Model();
    Images images;
    // Has to add one entry per picture, in order, or the textures' source indices would pick the
    // wrong ones.
    for (int index = 0; index < std::ssize(model.images); ++index)
        images.push_back(ImportImage(file, index));

    for (int index = 0; index < std::ssize(model.materials); ++index) {
        const tinygltf::Material& source = GltfFile::At(model.materials, index);
        Resources::Add(file.AssetPath(model.materials, index), ReadMaterial(file, source, images));
    }
}

}  // namespace hg

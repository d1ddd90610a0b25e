#pragma once

namespace hg {

class GltfFile;

/// Registers each of the file's animations as an `AnimationClip`.
void ImportClips(const GltfFile& file);

}  // namespace hg

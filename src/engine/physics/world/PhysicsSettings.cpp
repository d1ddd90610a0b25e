/*
 * Reads gravity and the pairs of layers that ignore each other. All layers start as partners, and
 * `Separate` then takes away what the file names, so an empty `PassesThrough` lets everything
 * collide.
 */
#include "engine/physics/world/PhysicsSettings.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"

namespace hg {
namespace {

constexpr std::string_view File = "settings/physics.json";

struct SettingsFile {
    static void Describe(Type<SettingsFile>& type) {
        type.Field("Gravity", &SettingsFile::Gravity);
        type.Field("PassesThrough", &SettingsFile::PassesThrough);
    }

    Vector3 Gravity{0.0f, -9.81f, 0.0f};
    std::map<std::string, LayerMask> PassesThrough;
};

}  // namespace

PhysicsSettings::PhysicsSettings() {
    m_partners.fill(LayerMask::Everything());
    InFile(File, [this] {
        SettingsFile file;
        Codec<SettingsFile>::Read(file, DataFiles::ReadJson(File), {});
        m_gravity = file.Gravity;
        for (const auto& [name, others] : file.PassesThrough)
            Separate(Layers::Named(name), others);
    });
}

// Clears both directions, so `Partners` stays symmetric: layer 3 with a mask of layer 5 loses 5
// from entry 3 and 3 from entry 5.
void PhysicsSettings::Separate(Layer layer, LayerMask others) {
    m_partners[layer.Index].Bits &= ~others.Bits;
    for (int other = 0; other < Layers::Count; ++other) {
        if (others.Contains({other}))
            m_partners[other].Bits &= ~LayerMask::Of(layer).Bits;
    }
}

}  // namespace hg

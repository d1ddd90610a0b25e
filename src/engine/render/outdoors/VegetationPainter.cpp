/*
 * Draws plants by instancing. For each kind, Submit has Sight collect the plants in view, sorted
 * by distance, then splits them at the kind's far distance and hands the parts to SubmitBatch.
 * That uploads one matrix per plant and queues one draw per submesh, which Draw later finds again
 * from the piece number. The sighting and instance lists are scratch space, overwritten for each
 * kind and batch, while a batch's buffer and count must stay unchanged until its draws are done.
 */
#include "engine/render/outdoors/VegetationPainter.h"

#include "engine/model/Material.h"
#include "engine/render/Drawable.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/MeshBuffers.h"

namespace hg {
namespace {

// Also the step between the piece numbers of two batches. SubmitBatch leaves out submeshes past
// this count, so their numbers cannot run into the next batch's.
constexpr std::size_t MaxSubMeshes = 16;

/// The part of its greatest distance from which a plant shrinks away, so that none is seen to appear.
constexpr float ShrinkStart = 0.75f;

}  // namespace

VegetationPainter::VegetationPainter(const Vegetation& vegetation) : m_shown(vegetation), m_data(*vegetation.Data()) {
    for (const PlantKind& kind : m_data.Kinds()) {
        // The order must match the values of Slot, because Submit finds a batch as kind index *
        // SlotCount + slot. Shadows use the near mesh.
        for (const Slot slot : {Near, Far, Shadow})
            m_batches.emplace_back(&kind, slot == Far ? &*kind.FarMesh : &*kind.NearMesh);
    }
}

void VegetationPainter::Submit(Drawable& owner, DrawQueue& queue) {
    const View& view = queue.GetView();
    for (std::size_t index = 0; index < m_data.Kinds().size(); ++index) {
        const PlantKind& kind = m_data.Kinds()[index];
        if (view.IsForShadow && !kind.HasTrunk())
            continue;
        Sight(index, owner.GetTransform().Position(), view);

        const std::size_t firstBatch = index * SlotCount;
        // Finds the first plant at or beyond the far distance, which needs the order that Sight
        // leaves. With a far distance of 30, plants at 10 and 29 are near, those at 30 and 45 far.
        // A shadow's view submits just the near part.
        const auto firstFar = std::ranges::lower_bound(m_sightings, kind.FarDistance, {}, &Sighting::Distance);
        SubmitBatch(firstBatch + (view.IsForShadow ? Shadow : Near), {m_sightings.begin(), firstFar}, owner, queue);
        if (!view.IsForShadow)
            SubmitBatch(firstBatch + Far, {firstFar, m_sightings.end()}, owner, queue);
    }
}

void VegetationPainter::Sight(std::size_t kindIndex, Vector3 corner, const View& view) {
    const PlantKind& kind = m_data.Kinds()[kindIndex];
    const QualityLevel& quality = Quality::Current();
    const float limit = kind.MaxDistance * quality.DetailDistance;
    // A limit of 0 or less means that the kind has none of its own, and the view's reach alone
    // decides.
    const float reach = limit > 0.0f ? std::min(limit, view.Reach) : view.Reach;
    // Lower plant density thins out just the kinds without a trunk: at 0.5, their plants ranked
    // above 0.5 are left out.
    const float highestRank = kind.HasTrunk() ? 1.0f : quality.PlantDensity;
    const Bounds& shape = kind.NearMesh->LocalBounds;
    const float spread = std::max({-shape.Min.x, -shape.Min.z, shape.Max.x, shape.Max.z});

    m_sightings.clear();
    // The search runs relative to the vegetation's corner, so the eye is moved into that space and
    // each plant found is moved back to the world. The plant is a copy, so changing it here leaves
    // the stored one alone.
    m_shown.Plants(kindIndex).ForEachNear(view.Eye() - corner, reach, [&](Plant plant) {
        plant.Position += corner;
        const Bounds bounds{plant.Position + Vector3(-spread, shape.Min.y, -spread) * plant.Scale,
                            plant.Position + Vector3(spread, shape.Max.y, spread) * plant.Scale};
        if (plant.Rank > highestRank || !view.Sees(bounds))
            return;
        const float distance = Distance(plant.Position, view.Eye());
        // With a limit of 80, shrinking starts at 60: a plant at 70 has half its size, and one at
        // 80 has none and is dropped below.
        if (limit > 0.0f)
            plant.Scale *= InverseLerp(limit, limit * ShrinkStart, distance);
        if (plant.Scale > 0.0f)
            m_sightings.push_back({distance, plant});
    });
    std::ranges::sort(m_sightings, {}, &Sighting::Distance);
}

void VegetationPainter::SubmitBatch(std::size_t batchIndex, std::span<const Sighting> sightings, Drawable& owner,
                                    DrawQueue& queue) {
    if (sightings.empty())
        return;
    Bounds feet = Bounds::FromCenter(sightings.front().Shown.Position, {});
    m_instances.clear();
    for (const auto& [distance, plant] : sightings) {
        // The rows hold a turn about the vertical axis times the scale, with the position in the
        // last column. A quarter turn at scale 2 takes the local point (1, 0, 0) to 2 units along
        // -z from the plant's position.
        const float cosine = std::cos(plant.Turn) * plant.Scale;
        const float sine = std::sin(plant.Turn) * plant.Scale;
        m_instances.push_back({Vector4(cosine, 0.0f, sine, plant.Position.x),
                               Vector4(0.0f, plant.Scale, 0.0f, plant.Position.y),
                               Vector4(-sine, 0.0f, cosine, plant.Position.z)});
        feet.Include(plant.Position);
    }

    Batch& batch = m_batches[batchIndex];
    batch.Instances.Upload(m_instances);
    batch.Count = m_instances.size();

    const Bounds bounds{feet.Min + batch.Mesh->LocalBounds.Min, feet.Max + batch.Mesh->LocalBounds.Max};
    // The smallest count wins, so a submesh without a material is not queued.
    const std::size_t subMeshes = std::min({batch.Mesh->SubMeshes.size(), batch.Kind->Materials.size(), MaxSubMeshes});
    for (std::size_t subMesh = 0; subMesh < subMeshes; ++subMesh) {
        // Batch 7, the far one of kind 2, gives piece 114 for submesh 2; Draw gets back 114 / 16 =
        // 7 and 114 % 16 = 2.
        queue.Add({.Owner = &owner,
                   .Material = &*batch.Kind->Materials[subMesh],
                   .Bounds = bounds,
                   .Piece = static_cast<int>(batchIndex * MaxSubMeshes + subMesh),
                   .Placement = Placement::Instanced});
    }
}

void VegetationPainter::Draw(const gl::Program&, int piece) const {
    const Batch& batch = m_batches.at(static_cast<std::size_t>(piece) / MaxSubMeshes);
    const gl::MeshBuffers& mesh = gl::MeshBuffers::Of(*batch.Mesh);
    // A kind's near and shadow batches use the same mesh, so the matrix rows are attached again at
    // each draw to read this batch's instances. Each row is an attribute that advances once per
    // plant.
    for (GLuint row = 0; row < std::tuple_size_v<Instance>; ++row) {
        mesh.Array().Attach(batch.Instances, {.Location = gl::MeshBuffers::InstanceRows + row,
                                              .Components = 4,
                                              .Stride = sizeof(Instance),
                                              .Offset = row * sizeof(Vector4),
                                              .IsPerInstance = true});
    }
    mesh.Draw(piece % static_cast<int>(MaxSubMeshes), batch.Count);
}

}  // namespace hg

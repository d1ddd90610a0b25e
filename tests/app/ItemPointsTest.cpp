#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/core/entity/Player.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/hud/displays/InteractionInterface.h"
#include "framework/items/BoxSpawner.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemPickup.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"
#include "world/interaction/AdvancedInteractable.h"
#include "world/items/ItemSpawner.h"
#include "world/levels/LevelsPartManager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace hg {
namespace {

/// How far a pickup may settle below where it was put: a point stands a hair above its surface, and a drop of more
/// is seen as a fall.
constexpr float MostFall = 0.25f;
constexpr float SettleSeconds = 4.0f;
/// Of the player's eyes over the ground, standing.
constexpr float EyeHeight = 1.67f;
/// What the player's feet climb without a jump.
constexpr float StepHeight = 0.4f;

/// What a pickup rests on and bumps into, and what stops the player's eyes.
LayerMask Solid() {
    LayerMask mask{};
    for (const char* name : {"Default", "Ground", "Interactive"})
        mask.Bits |= LayerMask::Of(Layers::Named(name)).Bits;
    return mask;
}

/// A pickup put down in the level, and where.
struct Laid {
    std::string Where;
    Ref<ItemPickup> Pickup;
    Vector3 Start;
};

std::string Describe(Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// The middle of a pickup's box, and half its smallest measure, in the world.
struct Body {
    Vector3 Middle;
    float Thinnest = 0.0f;
};

Body BodyOf(const ItemPickup& pickup) {
    const Transform& transform = pickup.GetTransform();
    const Ref<BoxCollider> box = pickup.Object().Get<BoxCollider>();
    const Vector3 size = box->Size() * transform.WorldScale();
    return {transform.PointToWorld(box->Center()), 0.5f * std::min({size.x, size.y, size.z})};
}

/// What the player's interaction looks through.
LayerMask SightLayers() {
    LayerMask mask = Solid();
    mask.Bits |= LayerMask::Of(Layers::Named("Pickup")).Bits;
    return mask;
}

class ItemPoints : public GameTest {
protected:
    ItemPoints() {
        // Ordinary monsters leave a player alone on the easiest step, which lets the check walk about undisturbed.
        GameConroller::SetCurrentDiffusity(ComplicationType::Ghost);
        Scenes::LoadNow("Level_A");
        RunFrames();
        m_starts.push_back(At("Player").GetTransform().Position());
    }

    /// Switches every level part on where it stands, as entering it would, with its way in as a start on foot.
    void OpenParts() {
        const LevelsPartManager& manager = *Find::First<LevelsPartManager>();
        for (int id = 1; const LevelsPartManager::LevelPartData* part = manager.FindData(id); ++id) {
            for (const Ref<SceneObject>& object : part->Objects.enable)
                object->SetActive(true);
            m_starts.push_back(part->EnterPoint->Position());
        }
        RunFrames();
    }

    /// Looks at each pickup once they have all settled: how far it fell, whether it is stuck in something, and whether
    /// a player can take it once every door, lid and drawer stands open.
    void Inspect(const std::vector<Laid>& laid) {
        RunSeconds(SettleSeconds);
        std::vector<std::vector<std::string>> wrong(laid.size());
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const Laid& item = laid[i];
            if (!item.Pickup) {
                wrong[i].push_back("it is gone");
                continue;
            }
            const float fall = item.Start.y - item.Pickup->GetTransform().Position().y;
            if (fall > MostFall)
                wrong[i].push_back(fmt::format("fell {:.2f} m", fall));
            if (const Ref<Collider> around = Surrounding(*item.Pickup))
                wrong[i].push_back(fmt::format("lies inside {}", around->Object().Location()));
            // Held where it lies while the player walks round it and the doors open.
            item.Pickup->Object().Get<RigidBody>()->SetKinematic(true);
        }
        OpenEverything();
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const Laid& item = laid[i];
            if (!item.Pickup)
                continue;
            const Vector3 now = item.Pickup->GetTransform().Position();
            if (wrong[i].empty() && !CanBeTaken(*item.Pickup))
                wrong[i].push_back("cannot be taken by a player on foot");
            if (!wrong[i].empty())
                Faults.push_back(fmt::format("{} put at {}, now at {}: {}", item.Where, Describe(item.Start),
                                             Describe(now), fmt::join(wrong[i], ", ")));
        }
    }

    /// Takes the doors, lids and drawers out of the way, as a player who opened them would have them.
    static void OpenEverything() {
        for (const Ref<AdvancedInteractable>& shut : Find::All<AdvancedInteractable>()) {
            for (const Ref<Collider>& collider : shut->Object().GetAllInChildren<Collider>()) {
                if (!collider->Object().GetInParents<ItemPickup>())
                    collider->SetEnabled(false);
            }
        }
    }

    /// A solid collider other than its own that reaches into the middle of the pickup.
    static Ref<Collider> Surrounding(const ItemPickup& pickup) {
        const Body body = BodyOf(pickup);
        std::vector<Ref<Collider>> found;
        Physics::OverlapSphere(body.Middle, std::min(0.02f, 0.6f * body.Thinnest), found, Solid(), Triggers::Ignore);
        for (const Ref<Collider>& collider : found) {
            if (!collider->GetTransform().IsWithin(pickup.GetTransform()))
                return collider;
        }
        return nullptr;
    }

    /// Spots of the navigation mesh round the pickup, reachable on foot, from which a standing player's eyes could see
    /// it, the nearest first.
    std::vector<Vector3> StandingSpots(const ItemPickup& pickup, Vector3 target) const {
        std::vector<Vector3> spots;
        for (const float radius : {0.6f, 0.9f, 1.2f, 1.5f, 1.8f}) {
            for (int step = 0; step < 16; ++step) {
                const float angle = static_cast<float>(step) * 2.0f * Pi / 16.0f;
                const Vector3 above = target + Vector3(std::cos(angle), 0.3f, std::sin(angle)) * radius;
                const std::optional<Hit> ground = Physics::CastRay({above, -Axis::Up}, 3.0f, Solid(), Triggers::Ignore);
                if (!ground)
                    continue;
                const Vector3 spot = ground->Point;
                const std::optional<Hit> sight =
                    Physics::CastLine(spot + Axis::Up * EyeHeight, target, SightLayers(), Triggers::Ignore);
                if (!sight || !sight->Collider->GetTransform().IsWithin(pickup.GetTransform()))
                    continue;
                if (CanStandAt(spot))
                    spots.push_back(spot);
            }
        }
        return spots;
    }

    /// On a part of the navigation mesh that can be walked to. The mesh does not join every hut's floor to the ground
    /// outside through its doorway, so a spot on the mesh a step or less above the land counts too; the line of sight
    /// keeps a player from taking things through walls.
    bool CanStandAt(Vector3 spot) const {
        if (std::ranges::any_of(m_starts, [&](Vector3 start) { return Navigation::CanReach(start, spot, 0.2f); }))
            return true;
        const std::optional<Hit> land =
            Physics::CastRay({spot + Axis::Up * 0.1f, -Axis::Up}, 3.0f, LayerMask::Of(Layers::Named("Ground")));
        return land && spot.y - land->Point.y <= StepHeight && Navigation::CanReach(spot, spot, 0.2f);
    }

    /// Stands the player at each spot in turn, turns the view onto the pickup and takes it: its own ray must find it
    /// and the prompt show.
    bool CanBeTaken(ItemPickup& pickup) {
        const Vector3 target = BodyOf(pickup).Middle;
        const std::vector<Vector3> spots = StandingSpots(pickup, target);
        int tries = 0;
        for (const Vector3 spot : spots) {
            if (++tries > MaxTries)
                break;
            if (TakeFrom(pickup, spot, target))
                return true;
        }
        return false;
    }

    bool TakeFrom(ItemPickup& pickup, Vector3 spot, Vector3 target) {
        SceneObject& player = At("Player");
        Player& body = *player.Get<Player>();
        body.Health.Set(100.0f);
        player.GetTransform().SetPosition(spot + Axis::Up * 0.05f);
        RunFrames(4);
        MouseLook& look = At<MouseLook>("Player/Root/Look");
        const Vector3 eye = At("Player/Root/Look/Camera").GetTransform().Position();
        const Vector3 toward = Normalized(target - eye);
        look.SetLookAngles({-ToDegrees(std::asin(toward.y)), ToDegrees(std::atan2(toward.x, toward.z))});
        RunFrames(2);
        const std::shared_ptr<RaycastData> inView = body.RaycastData.Get();
        if (!inView || inView->GetInteractiveObject().Get() != &pickup || !PromptShows())
            return false;

        const Ref<ItemPickup> held = &pickup;
        const std::string name = pickup.ItemInstance()->Name();
        Input::Queue(KeyEvent{Key::E, true});
        RunFrames();
        Input::Queue(KeyEvent{Key::E, false});
        RunFrames();
        body.GetInventory()->RemoveItems(name, 1000,
                                         ItemContainerFlags::Storage | ItemContainerFlags::Hotbar |
                                             ItemContainerFlags::AmmoPouch | ItemContainerFlags::Equipment);
        return !held;
    }

    static bool PromptShows() {
        const Transform& display = Find::First<InteractionInterface>()->GetTransform();
        const Ref<Transform> prompt = display.Find("Prompt");
        return prompt->Object().Get<Animator>()->GetBool("Show") &&
               !prompt->Find("Text")->Object().Get<Label>()->Text().empty();
    }

    static constexpr int MaxTries = 12;

    std::vector<std::string> Faults;

private:
    std::vector<Vector3> m_starts;
};

TEST_F(ItemPoints, EveryPickupPlacedByHandCanBeTaken) {
    ItemSpawner& scattered = At<ItemSpawner>("Scattered");
    for (ItemSpawner::SpawnPointData& group : scattered.items)
        group.DestroySpawned();
    RunFrames();
    std::vector<Laid> laid;
    for (const Ref<ItemPickup>& pickup : Find::All<ItemPickup>())
        laid.push_back({pickup->Object().Location(), pickup, pickup->GetTransform().Position()});
    OpenParts();
    std::set<const ItemPickup*> outdoors;
    for (const Laid& item : laid)
        outdoors.insert(item.Pickup.Get());
    for (const Ref<ItemPickup>& pickup : Find::All<ItemPickup>()) {
        if (!outdoors.contains(pickup.Get()))
            laid.push_back({pickup->Object().Location(), pickup, pickup->GetTransform().Position()});
    }
    Inspect(laid);
    EXPECT_THAT(Faults, testing::IsEmpty());
}

// Each point of the level's spawner gets each kind that its group can put there, a kind at a time.
TEST_F(ItemPoints, EveryKindCanBeTakenFromEveryPointThatCanGetIt) {
    OpenParts();
    ItemSpawner& scattered = At<ItemSpawner>("Scattered");
    const std::vector<ItemSpawner::SpawnPointData> groups = scattered.items;
    std::size_t rounds = 0;
    for (const ItemSpawner::SpawnPointData& group : groups)
        rounds = std::max(rounds, group.items.size());

    for (std::size_t round = 0; round < rounds; ++round) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::vector<ItemSpawner::PointRandomData>& kinds = scattered.items[g].items;
            kinds.clear();
            if (round >= groups[g].items.size())
                continue;
            ItemSpawner::PointRandomData kind = groups[g].items[round];
            kind.Count = static_cast<int>(groups[g].points.size());
            kind.DiffusityCount.settings.clear();
            kinds.push_back(kind);
        }
        scattered.Generate();
        std::vector<Laid> laid;
        for (const ItemSpawner::SpawnPointData& group : scattered.items) {
            for (std::size_t k = 0; k < group.spawned.size(); ++k) {
                const ItemSpawner::SpawnPointData::SpawnedItem& record = group.spawned[k];
                const std::string point = std::ranges::find(group.points, record.SpawnedPoint(), &Transform::Position)
                                              ->Get()
                                              ->Object()
                                              .Location();
                laid.push_back({fmt::format("{} on {}", record.item->Name(), point), record.item->Get<ItemPickup>(),
                                record.SpawnedPoint()});
            }
        }
        Inspect(laid);
        for (const Laid& item : laid) {
            if (item.Pickup)
                item.Pickup->Object().Destroy();
        }
        RunFrames();
    }
    EXPECT_THAT(Faults, testing::IsEmpty());
}

// What the crates, the toolbox and the pump scatter when they are opened, on every part of the level.
TEST_F(ItemPoints, WhatTheBoxesScatterCanBeTaken) {
    OpenParts();
    std::set<const ItemPickup*> before;
    for (const Ref<ItemPickup>& pickup : Find::All<ItemPickup>())
        before.insert(pickup.Get());
    // Each is opened by the control beside it, which also lifts a lid where there is one.
    Player& player = At<Player>("Player");
    const std::vector<Ref<Vexmark::ItemSpawner>> boxes = Find::All<Vexmark::ItemSpawner>();
    for (const Ref<Vexmark::ItemSpawner>& box : boxes) {
        const Transform& parent = *box->GetTransform().Parent();
        Ref<InteractiveObject> control = parent.Object().Get<InteractiveObject>();
        for (Transform* sibling : parent.Children()) {
            if (!control)
                control = sibling->Object().Get<InteractiveObject>();
        }
        ASSERT_TRUE(control) << box->Object().Location();
        control->OnInteractionStart(player);
        control->OnInteractionEnd(player);
    }

    std::vector<Laid> laid;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        RunFrames();
        for (const Ref<ItemPickup>& pickup : Find::All<ItemPickup>()) {
            if (!before.insert(pickup.Get()).second)
                continue;
            const Vector3 start = pickup->GetTransform().Position();
            const auto from = std::ranges::min_element(boxes, {}, [&](const Ref<Vexmark::ItemSpawner>& box) {
                return Distance(box->GetTransform().Position(), start);
            });
            laid.push_back(
                {fmt::format("{} from {}", pickup->Object().Name(), (*from)->Object().Location()), pickup, start});
        }
    }
    EXPECT_FALSE(laid.empty());
    Inspect(laid);
    EXPECT_THAT(Faults, testing::IsEmpty());
}

}  // namespace
}  // namespace hg

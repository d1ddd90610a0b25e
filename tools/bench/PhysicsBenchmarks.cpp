/*
 * Measures physics on a floor with thousands of posts: frames with nothing added, with turning
 * monsters, a walker or hopping crates, and single ray casts. ForestFrame builds the posts, calls
 * the given function once per index and measures whole frames, so the Still run is the base to
 * subtract from the others. The moving objects are driven by small components defined here, which
 * BuildForest registers before they are added.
 */
#include "bench/Workbench.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

// 140 rows of 140 make 19,600 posts. At 3 m apart they reach 417 m from the origin, within the 500
// m that the floor extends to each side.
constexpr int PostsPerRow = 140;
constexpr float PostSpacing = 3.0f;
constexpr int HitZonesPerMonster = 11;

struct Turner final : Component {
    void OnFrame() override { GetTransform().SetEulerAngles({0.0f, Time::Now() * 90.0f, 0.0f}); }
};

/// Walks in a circle that brushes past posts.
struct Stroller final : Component {
    void OnFrame() override {
        const Vector3 heading = AngleAxis(Time::Now() * 40.0f, Axis::Up) * Axis::Forward;
        // 4.5 m/s while turning 40 degrees a second gives a circle with a radius of about 6.4 m.
        // The full metre downwards in each frame presses the walker to the floor and is not scaled
        // by time.
        Object().Get<CharacterController>()->Move(heading * 4.5f * Time::Delta() + Axis::Down);
    }
};

/// Never lets its body fall asleep.
struct Hopper final : Component {
    void OnPhysicsStep() override {
        RigidBody& body = *Object().Get<RigidBody>();
        // Once the body has almost come to rest, it gets a push of 1 m/s upwards. The object must
        // have a RigidBody, as the pointer is not checked.
        if (Length(body.Velocity()) < 0.01f)
            body.SetVelocity(Axis::Up);
    }
};

SceneObject& Place(Vector3 position, std::string_view layer = "Default") {
    SceneObject& object = Objects::Create("Thing");
    object.GetTransform().SetPosition(position);
    object.SetLayer(Layers::Named(layer));
    return object;
}

Vector3 BetweenPosts(int index) {
    const int row = index / 10;
    // The half steps put the place in the middle of four posts. Index 13 is column 3 of row 1, so
    // it gives (23.5, 0.4, 21.5) times 3, or (70.5, 1.2, 64.5).
    return Vector3(index % 10 + 20.5f, 0.4f, row + 20.5f) * PostSpacing;
}

/// A floor with about 20,000 posts on it.
void BuildForest() {
    ComponentTypes::Register<Turner, Stroller, Hopper>();
    // The box is 1 m thick with its centre at -0.5, so its top lies at height 0.
    Place({0.0f, -0.5f, 0.0f}).Add<BoxCollider>().SetSize({1000.0f, 1.0f, 1000.0f});
    for (int i = 0; i < PostsPerRow * PostsPerRow; ++i)
        Place(Vector3(i % PostsPerRow, 0.3f, i / PostsPerRow) * PostSpacing).Add<CapsuleCollider>();
}

void AddNothing(int /*index*/) {}

void AddMonster(int index) {
    SceneObject& monster = Place(BetweenPosts(index));
    monster.Add<Turner>();
    for (int i = 0; i < HitZonesPerMonster; ++i) {
        // The zones sit 0.4 m off the axis the monster turns around, one every 0.1 m upwards. Each
        // turn therefore moves all eleven kinematic bodies, and that is the load to be measured.
        SceneObject& zone = Place(BetweenPosts(index) + Vector3(0.4f, 0.1f * i, 0.0f), "HitZone");
        zone.GetTransform().SetParent(monster.GetTransform());
        zone.Add<RigidBody>().SetKinematic(true);
        zone.Add<CapsuleCollider>().SetRadius(0.1f);
    }
}

void AddWalker(int index) {
    SceneObject& walker = Place(BetweenPosts(index), "Player");
    walker.Add<CharacterController>();
    walker.Add<Stroller>();
}

void AddCrate(int index) {
    SceneObject& crate = Place(BetweenPosts(index));
    crate.Add<BoxCollider>();
    crate.Add<RigidBody>();
    crate.Add<Hopper>();
}

void ForestFrame(benchmark::State& state, void (*add)(int index), int count) {
    Workbench bench;
    BuildForest();
    for (int i = 0; i < count; ++i)
        add(i);
    bench.MeasureFrames(state);
}

void ForestRay(benchmark::State& state) {
    Workbench bench;
    BuildForest();
    // One frame passes after the posts are added and before the first ray, outside the measured
    // loop.
    bench.RunFrame();
    float heading = 0.0f;
    for ([[maybe_unused]] const auto round : state) {
        // 360 is not a multiple of 7.3, so the directions shift with each round: the 50th step
        // reaches 365 and goes on from 5 degrees.
        heading = Repeat(heading + 7.3f, 360.0f);
        // Keeps the compiler from dropping a ray cast whose result is not used.
        benchmark::DoNotOptimize(
            Physics::CastRay({BetweenPosts(0), AngleAxis(heading, Axis::Up) * Axis::Forward}, 150.0f));
    }
}

BENCHMARK_CAPTURE(ForestFrame, Still, &AddNothing, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ForestFrame, FiftyMonsters, &AddMonster, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ForestFrame, OneWalker, &AddWalker, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ForestFrame, FiftyHoppingCrates, &AddCrate, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK(ForestRay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hg

/*
 * Checks what rays, moving spheres and overlap tests find among colliders, and the triangles that
 * colliders give out. Most tests load a scene and query it at once, without running a frame, so
 * the queries must see the scene as it stands at that moment. Results are compared by object name,
 * by collider, or by point, normal and distance worked out from the shapes.
 */
#include "engine/base/Random.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/terrain/TerrainData.h"

#include <limits>

namespace hg {
namespace {

using testing::ElementsAre;

constexpr float Endless = std::numeric_limits<float>::infinity();

class QueryTest : public PhysicsTest {
protected:
    // A miss gives an empty name, so hits and misses can be compared in the same way.
    static std::string NameOf(const std::optional<Hit>& hit) { return hit ? hit->Collider->Object().Name() : ""; }

    // The ray starts at the origin and takes the default direction, +Z, which is why the tests
    // line their blocks up along that axis.
    static std::string Ahead(LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Hit) {
        return NameOf(Physics::CastRay({}, Endless, layers, triggers));
    }
};

TEST_F(QueryTest, RaysAndSpheresFindTheSurfaceOfEveryShape) {
    // The wedge rises 1 m over 2 m of z, so its normal leans back by 1 for every 2 up.
    const Vector3 rampNormal = Normalized(Vector3(0, 2, -1));
    const struct {
        const char* Collider;
        const char* Pose;
        // The height at which a ray straight down through the object's origin meets the shape. The
        // first box has its centre at 1 * 2 = 2 and a half height of 1, so its top is at 3. The
        // second is 4 m long in z and is turned upright, which gives 2. The sphere takes its
        // largest scale: 0.5 * 3 = 1.5.
        float Top;
        Vector3 Normal = Axis::Up;
    } cases[] = {
        {R"("BoxCollider": {"Center": [0, 1, 0]})", R"(, "scale": 2)", 3.0f},
        {R"("BoxCollider": {"Size": [1, 1, 4]})", R"(, "rotation": [90, 30, 0], "scale": [-1, 1, 1])", 2.0f},
        {R"("SphereCollider": {})", R"(, "scale": [1, 1, 3])", 1.5f},
        {R"("CapsuleCollider": {"Height": 3})", "", 1.5f},
        {R"("CapsuleCollider": {"Height": 3, "Axis": "X"})", "", 0.5f},
        {R"("MeshCollider": {"Mesh": "sheet"})", R"(, "scale": [-5, 1, 5])", 0.0f},
        {R"("MeshCollider": {"Mesh": "wedge"})", "", 0.5f, rampNormal},
        {R"("MeshCollider": {"Mesh": "wedge", "Convex": true})", "", 0.5f, rampNormal},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Collider);
        Load({Thing("Target", {100, 0, 200}, each.Collider, each.Pose)});
        // The direction is 3 long on purpose: distances must still come out in metres, not in
        // multiples of it.
        const Ray down{{100, 10, 200}, {0, -3, 0}};

        const std::optional<Hit> ray = Physics::CastRay(down, Endless);
        ASSERT_TRUE(ray);
        EXPECT_TRUE(Near(ray->Point, {100, each.Top, 200}, 1e-3f));
        EXPECT_TRUE(Near(ray->Normal, each.Normal));
        EXPECT_FALSE(Physics::CastRay(down, ray->Distance - 0.01f));

        const std::optional<Hit> sphere = Physics::CastSphere(down, 0.25f, 20.0f);
        ASSERT_TRUE(sphere);
        // The sphere's centre stops 0.25 m from the surface, measured along the normal, which is
        // 0.25 / normal.y measured straight down. On the wedge normal.y is 0.894, so the distance
        // is 10 - 0.5 - 0.28 = 9.22.
        EXPECT_NEAR(sphere->Distance, 10.0f - each.Top - 0.25f / each.Normal.y, 1e-3f);
        EXPECT_TRUE(Near(sphere->Normal, each.Normal, 1e-3f));
    }
}

TEST_F(QueryTest, AHitNamesItsTriangleAndItsBody) {
    Load({Thing("Cart", {}, R"("RigidBody": {"IsKinematic": true})",
                R"(, "children": [{"name": "Bed", "components": {"MeshCollider": {"Mesh": "sheet"}}}])")});
    EXPECT_EQ(Physics::CastLine({-0.5f, 1, -0.5f}, {-0.5f, -1, -0.5f})->TriangleIndex, 0);
    const std::optional<Hit> hit = Physics::CastLine({0.5f, 1, 0.5f}, {0.5f, -1, 0.5f});
    EXPECT_EQ(hit->TriangleIndex, 1);
    // The collider sits on the child, but the hit names the body of the parent that carries it.
    EXPECT_EQ(hit->Body, At("Cart").Get<RigidBody>());
    EXPECT_FALSE(Physics::CastLine({0.5f, -1, 0.5f}, {0.5f, 1, 0.5f})) << "the back of a triangle";
}

TEST_F(QueryTest, ACastLeavesOutWhatItStartsInside) {
    Load({Thing("Box", {}, R"("BoxCollider": {})"), Thing("Self", {}, R"("CharacterController": {})"),
          Block("Wall", {0, 0, 5}, {1, 1, 1})});
    EXPECT_EQ(Ahead(), "Wall");
    // The sphere's centre is outside the box, whose face is at z = -0.5, but the sphere reaches to
    // -0.3. Overlapping at the start is enough to leave the box out.
    EXPECT_EQ(NameOf(Physics::CastSphere({{0, 0, -0.6f}}, 0.3f, 9.0f)), "Wall");
    // A ray without a direction and a distance that is not a number both count as a miss.
    EXPECT_FALSE(Physics::CastRay({{0, 0, -3}, {}}, 9.0f));
    EXPECT_FALSE(Physics::CastRay({{0, 0, -3}}, std::nanf("")));
}

TEST_F(QueryTest, ChangesAreSeenWithinTheFrame) {
    Load({Thing("Arm", {}, "", R"(, "children": [)" + Block("Near", {0, 0, 3}, {1, 1, 1}) + "]"),
          Block("Far", {0, 0, 9}, {1, 1, 1})});
    SceneObject& near = At("Arm/Near");
    BoxCollider& box = *near.Get<BoxCollider>();
    const LayerMask ground = LayerMask::Of(Layers::Named("Ground"));
    EXPECT_EQ(Ahead(), "Near");

    // Near moves along with its parent and now spans x from 1.5 to 2.5, clear of the ray at x = 0.
    At("Arm").GetTransform().SetPosition({2, 0, 0});
    EXPECT_EQ(Ahead(), "Far");
    // Five times as wide, it spans -0.5 to 4.5 and is in the way again.
    near.GetTransform().SetLocalScale({5, 1, 1});
    EXPECT_EQ(Ahead(), "Near");
    box.SetEnabled(false);
    EXPECT_EQ(Ahead(), "Far");
    box.SetEnabled(true);
    EXPECT_EQ(Ahead(ground), "");
    near.SetLayer(Layers::Named("Ground"));
    EXPECT_EQ(Ahead(ground), "Near");
    EXPECT_EQ(Ahead({~ground.Bits}), "Far");
    box.SetTrigger(true);
    EXPECT_EQ(Ahead(), "Near");
    EXPECT_EQ(Ahead(LayerMask::Everything(), Triggers::Ignore), "Far");
    // The size is multiplied by the scale of 5, so the box is 0.5 m wide around x = 2 and the ray
    // passes it.
    box.SetSize(Vector3(0.1f));
    EXPECT_EQ(Ahead(), "Far");
    At("Far").DestroyNow();
    EXPECT_EQ(Ahead(), "");
}

TEST_F(QueryTest, AnOverlapGoesByShapeAndKeepsSceneOrder) {
    // Corner's nearest point is (0.9, 0.9, 0), 1.27 m from the origin, so the sphere misses it
    // although their bounding boxes overlap. Side comes within 0.9 m. Around encloses the whole
    // sphere and still counts.
    Load({Thing("Zone", {0, 0, 1}, R"("SphereCollider": {"IsTrigger": true})"), Block("Around", {}, {50, 50, 50}),
          Block("Corner", {1.4f, 1.4f, 0}, {1, 1, 1}), Block("Side", {1.4f, 0, 0}, {1, 1, 1})});
    std::vector<Ref<Collider>> found;
    const auto collider = [](std::string_view name) { return At(name).Get<Collider>(); };
    Physics::OverlapSphere({}, 1.0f, found);
    EXPECT_THAT(found, ElementsAre(collider("Zone"), collider("Around"), collider("Side")));
    // The same list is passed again: its old content is replaced, not added to.
    Physics::OverlapSphere({}, 1.0f, found, LayerMask::Everything(), Triggers::Ignore);
    EXPECT_THAT(found, ElementsAre(collider("Around"), collider("Side")));
}

TEST_F(QueryTest, NoRaySlipsThroughATerrain) {
    Load({Hills()});
    const TerrainData& terrain = *At<TerrainCollider>("Hills").GetData();
    for (int i = 0; i < 500; ++i) {
        // Aimed at the corners where triangles meet, always more steeply than any hill rises.
        const Vector3 target = terrain.Vertex(Random::Range(1, 64), Random::Range(1, 64));
        // Every fifth ray falls straight down from 1 m above its target; the others come slanting
        // from a height of 50. The terrain's corner is at the origin, so its vertices can be used
        // as world positions.
        const Vector3 from = i % 5 == 0 ? target + Axis::Up : Vector3(Random::Range(0.0f, 64.0f), 50, 32);
        const std::optional<Hit> hit = Physics::CastRay({from, target - from}, Endless);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->Point, target, 1e-3f));
    }
}

TEST_F(QueryTest, ObjectsThatAreOnlyBuiltGiveTheirOutwardSurface) {
    for (const char* collider :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {"Axis": "Z"})",
          R"("MeshCollider": {"Mesh": "wedge", "Convex": true})"}) {
        SCOPED_TRACE(collider);
        // The negative scale mirrors the shape, which turns the winding of its triangles round
        // unless the collider makes up for it.
        WriteData("scenes/Built.json",
                  R"({"objects": [)" + Thing("It", {9, 2, 0}, collider, R"(, "scale": [-2, 2, 2])") + "]}");
        SceneBuilder builder;
        builder.BuildScene("scenes/Built.json");
        builder.ReadFields();
        SceneObject& object = *builder.Release().front();

        std::vector<Vector3> corners;
        object.Get<Collider>()->AppendTriangles(corners);
        const Bounds bounds = object.Get<Collider>()->WorldBounds();
        ASSERT_FALSE(corners.empty());
        Bounds reached{corners[0], corners[0]};
        // The wedge's slope runs exactly through the centre of its bounds, where the test below
        // would give 0. A point slightly lower is inside every one of the shapes.
        const Vector3 inside = bounds.Center() + Axis::Down * 0.1f;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // The cross product is the triangle's normal by its winding. It points outward when it
            // agrees with the direction from the inner point to the triangle.
            EXPECT_GT(Dot(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), corners[i] - inside), 0.0f);
            for (std::size_t k = i; k < i + 3; ++k)
                reached.Include(corners[k]);
        }
        EXPECT_TRUE(Near(reached.Min, bounds.Min));
        EXPECT_TRUE(Near(reached.Max, bounds.Max));
        EXPECT_FLOAT_EQ(bounds.Center().x, 9.0f);
    }
}

}  // namespace
}  // namespace hg

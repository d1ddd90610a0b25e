/*
 * Checks how objects are found in the hierarchy, how poses combine down it, and how watchers learn
 * of moves. Each test builds a small tree from JSON or with Objects::Create, changes it, and then
 * queries it again through Find or Transform. Single-letter object names let a whole search
 * result, order included, be compared as one short string.
 */
#include "engine/scene/Gadget.h"
#include "engine/scene/Objects.h"
#include "support/Near.h"

#include <limits>

namespace hg {
namespace {

using HierarchyTest = GadgetTest;

template <class T>
std::string NamesOf(const std::vector<Ref<T>>& found) {
    // Joins the names in the order found, so one comparison covers both membership and order.
    std::string names;
    for (const Ref<T>& each : found)
        names += each.template As<Component>()->Object().Name();
    return names;
}

TEST_F(HierarchyTest, FindsByTypeBaseInterfaceTagAndNameInSceneOrder) {
    LoadScene(R"({"name": "A", "active": false, "tag": "Loud", "components": {"Bell": {}}},
                 {"name": "B", "components": {"Gadget": {"Enabled": false}}, "children": [
                     {"name": "C", "active": false, "components": {"Bell": {}}},
                     {"name": "D", "tag": "Loud", "components": {"Bell": {}}}]},
                 {"name": "E", "components": {"Gadget": {}}})");
    // A and C are missing because their objects are inactive, while B counts although its
    // component is disabled.
    EXPECT_EQ(NamesOf(Find::All<Gadget>()), "BDE");
    EXPECT_EQ(NamesOf(Find::All<Gadget>(Inactive::Include)), "ABCDE");
    EXPECT_EQ(NamesOf(Find::All<IRinger>(Inactive::Include)), "ACD");
    EXPECT_EQ(Find::First<Bell>()->Object().Name(), "D");
    EXPECT_EQ(Find::WithTag("Loud")->Name(), "D");
    EXPECT_FALSE(Find::Named("C"));

    EXPECT_EQ(NamesOf(At("B").GetAllInChildren<Gadget>()), "BD");
    EXPECT_EQ(At("B").GetInChildren<Bell>(Inactive::Include)->Object().Name(), "C");
    // F has no Gadget of its own, so the search climbs to D.
    EXPECT_EQ(Objects::Create("F", At("B/D").GetTransform()).GetInParents<Gadget>()->Object().Name(), "D");

    At("E").SetName("G");
    At("B/D").DestroyNow();
    Objects::Copy(At("A"))->SetActive(true);
    // D is gone and took F with it, and the copy of A comes last among the roots. The original A
    // is still inactive.
    EXPECT_EQ(NamesOf(Find::All<Gadget>()), "BGA");
    EXPECT_EQ(Find::AllWithTag("Loud", Inactive::Include).size(), 2U);
    EXPECT_TRUE(Find::Named("G") && !Find::Named("E") && !Find::Named("F"));
}

TEST_F(HierarchyTest, PosesComposeAndSurviveAChangeOfParent) {
    LoadScene(R"({"name": "Cart", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
                     {"name": "Lamp", "position": [0, 0, 1]}]},
                 {"name": "Shed", "active": false, "rotation": [30, 0, 0]})");
    Transform& lamp = At("Cart/Lamp").GetTransform();
    // The quarter turn points the lamp's local +Z along +X and the scale doubles it: 10 + 2 * 1 =
    // 12.
    EXPECT_TRUE(Near(lamp.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(lamp.Forward(), Axis::Right));
    EXPECT_TRUE(Near(lamp.PointToLocal({14, 0, 0}), {0, 0, 1}));

    At("Cart").GetTransform().SetPosition({0, 5, 0});
    lamp.SetParent(At("Shed").GetTransform());
    // The cart now stands at (0, 5, 0), which puts the lamp at (2, 5, 0). Changing the parent must
    // keep that world pose, although the shed is tilted and unscaled.
    EXPECT_TRUE(Near(lamp.Position(), {2, 5, 0}));
    EXPECT_TRUE(Near(lamp.Forward(), Axis::Right));
    EXPECT_TRUE(Near(lamp.WorldScale(), {2, 2, 2}));
    EXPECT_FALSE(lamp.Object().IsActive());
    // The lamp is already a child of the shed, so this would close a loop.
    EXPECT_THROW(At("Shed").GetTransform().SetParent(lamp), std::logic_error);

    // A position that is not a number is reported and leaves the old one in place.
    lamp.SetPosition(Vector3(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(Near(lamp.Position(), {2, 5, 0}));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(HierarchyTest, AWatcherHearsOnceOfEachRunOfMovesAbove) {
    struct Counter final : TransformWatcher {
        void OnTransformChanged() override { ++Changes; }
        int Changes = 0;
    } counter;

    Transform& parent = Objects::Create("Parent").GetTransform();
    Transform& child = Objects::Create("Child", parent).GetTransform();
    child.AddWatcher(counter);
    parent.SetPosition(Axis::Up);
    parent.SetPosition(Axis::Right);
    // The second move goes unheard because nobody has read the child's pose since the first.
    // Reading it below makes the watcher hear the next move.
    EXPECT_EQ(counter.Changes, 1);

    EXPECT_TRUE(Near(child.Position(), Axis::Right));
    parent.SetEulerAngles({0, 10, 0});
    EXPECT_EQ(counter.Changes, 2);
    // The counter is a local variable and the child outlives it, so it must be taken off here.
    child.RemoveWatcher(counter);
}

}  // namespace
}  // namespace hg

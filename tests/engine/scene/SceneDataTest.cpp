/*
 * Checks the way from JSON files to live objects and back: fields, templates, overrides,
 * references, hooks, persistent ids and error messages. Tests write data files first, load a scene
 * that uses them, and then look at the resulting components. Several build on one template, a
 * clock whose references point at its own parts, because copying and nesting must keep such
 * references inside the right tree.
 */
#include "engine/data/Json.h"
#include "engine/scene/Gadget.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Templates.h"
#include "support/Near.h"

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SceneDataTest : public GadgetTest {
protected:
    SceneDataTest() {
        // Paths here start at the clock itself: "Case/Bell" is its grandchild, "~" the clock, and
        // "../.." leads from the bell back up to the clock. The "Bell" after the colon in OnTurn
        // is the component, not the object.
        WriteData("clock.json", R"({
            "position": [0, 1, 0], "tag": "Clock",
            "components": {"Gadget": {"Main": {"Teeth": 12, "Axle": "Case/Bell"}, "Spares": [{}, {"Axle": "~"}],
                                      "Ringer": "Case/Bell", "OnTurn": ["Case/Bell:Bell.Ring"]}},
            "children": [{"name": "Case", "children": [{"name": "Bell", "components": {"Bell": {"Friend": "../.."}}}]}]
        })");
    }
};

TEST_F(SceneDataTest, ReadsEveryKindOfFieldAndWritesItBack) {
    WriteData("tables/catalogue.json", R"({"type": "Catalogue", "Sample": "clock.json"})");
    LoadScene(R"({"name": "A", "components": {"Bell": {  // comments are allowed
                     "Feeling": "Angry", "Uses": ["Sight", "Hearing"], "Tint": "#FF000033", "Ramp": [[0, 0], [2, 1]],
                     "Mask": {"except": ["Default"]}, "Main": {"Radius": 0.1}, "Friend": "B",
                     "Source": "tables/catalogue.json"}}},
                 {"name": "B"})");

    const Bell& bell = At<Bell>("A");
    EXPECT_EQ(bell.Feeling, Mood::Angry);
    EXPECT_EQ(bell.Uses, Senses::Sight | Senses::Hearing);
    // The last pair of digits is the opacity: hexadecimal 33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(bell.Tint, (Color{1.0f, 0.0f, 0.0f, 0.2f}));
    // The ramp runs from (0, 0) to (2, 1), so a quarter of the way along it has risen to 0.25.
    EXPECT_FLOAT_EQ(bell.Ramp.Evaluate(0.5f), 0.25f);
    // Everything except the default layer, which is bit 0.
    EXPECT_EQ(bell.Mask.Bits, ~1U);
    EXPECT_EQ(bell.Source, Resources::FindFirst<Catalogue>());
    EXPECT_EQ(bell.Source->Sample->Get<Gadget>()->Main.Teeth, 12);

    const Data written = TypeOf<Bell>().Write(&bell, Detail::Fields);
    // Fields that the scene left out are written with their defaults, and an empty reference
    // becomes null.
    EXPECT_EQ(ToJson(written.At("Main")), R"({"Teeth":8,"Radius":0.1,"Axle":null})");
    EXPECT_EQ(ToJson(written.At("Uses")), R"(["Sight","Hearing"])");
    // The scene said "B", but a reference is written as a path from the root of the scene.
    EXPECT_EQ(written.At("Friend"), "/B");
    EXPECT_FALSE(written.Find("Rings"));
}

TEST_F(SceneDataTest, OverridesAreLaidOverATemplateAndPathsStartWhereTheyAreWritten) {
    // "Gadget" changes the template's component, while "Gadget#2" adds a second one. The overrides
    // reach into the template by path and can add children too, here Key, which another override
    // then refers to.
    WriteData("hall.json", R"({"objects": [
        {"name": "Clock", "template": "clock.json", "position": [5, 0, 0],
         "components": {"Gadget": {"Main": {"Radius": 3}, "Spares": [{"Axle": "/Outside"}]}, "Gadget#2": {}},
         "overrides": {"Case": {"active": false, "children": [{"name": "Key"}]},
                       "Case/Bell": {"components": {"Bell": {"Friend": "Clock/Case/Key"}}}}}]})");
    LoadScene(R"({"name": "House", "children": [{"include": "hall.json"}]}, {"name": "Outside"})");

    const Gadget& clock = At<Gadget>("House/Clock");
    EXPECT_TRUE(Near(clock.GetTransform().Position(), {5, 0, 0}));
    EXPECT_EQ(clock.Object().Tag(), "Clock");
    EXPECT_EQ(clock.Object().GetAll<Gadget>().size(), 2U);
    // Records are merged, so Teeth keeps the template's 12 while Radius becomes 3.
    EXPECT_EQ(clock.Main.Teeth, 12);
    EXPECT_EQ(clock.Main.Radius, 3.0f);
    // This path was written in the template and starts at the clock. The bell's Friend was written
    // in the hall, so it starts beside the clock, and a leading slash means the root of the whole
    // scene.
    EXPECT_EQ(clock.Main.Axle->Object().Location(), "/House/Clock/Case/Bell");
    // Lists are replaced, not merged: one entry stands in place of the template's two.
    ASSERT_EQ(clock.Spares.size(), 1U);
    EXPECT_EQ(clock.Spares[0].Axle->Object().Location(), "/Outside");
    EXPECT_EQ(At<Bell>("House/Clock/Case/Bell").Friend->Name(), "Key");
    // The bell is inactive through its parent, Case.
    EXPECT_FALSE(At("House/Clock/Case/Bell").IsActive());
}

TEST_F(SceneDataTest, ACopyTakesTheCurrentFieldsAndPointsIntoItself) {
    LoadScene(R"({"name": "Clock", "template": "clock.json", "components": {"Gadget": {"Friend": "Wall"}}},
                 {"name": "Wall", "position": [10, 0, 0]})");
    Gadget& original = At<Gadget>("Clock");
    original.Main.Teeth = 99;
    // Teeth is a field and goes into the copy with its current value. Rings is state and doesn't.
    original.Rings = 5;

    const Ref<Gadget> copy = Objects::Copy(original, {.Parent = At("Wall").GetTransform()});
    copy->OnTurn.Invoke(2);
    EXPECT_TRUE(copy->IsRunning());
    // The clock's own position (0, 1, 0) is kept as local to its new parent at (10, 0, 0).
    EXPECT_TRUE(Near(copy->GetTransform().Position(), {10, 1, 0}));
    EXPECT_EQ(copy->Main.Teeth, 99);
    EXPECT_EQ(copy->Rings, 0);
    // The wall is outside what was copied, so the reference still means the same object.
    // References within the clock are moved to the copy's own parts.
    EXPECT_EQ(copy->Friend, Ref<SceneObject>(At("Wall")));
    EXPECT_EQ(copy->Spares.at(1).Axle.Get(), &copy->GetTransform());
    EXPECT_EQ(copy->Ringer.As<Bell>()->Location(), "/Wall/Clock/Case/Bell:Bell");
    EXPECT_EQ(copy->Ringer.As<Bell>()->Rings, 2);
    // Had the copied hook still pointed at the original's bell, the 2 rings would have been
    // counted here.
    EXPECT_EQ(original.Ringer.As<Bell>()->Rings, 0);
}

TEST_F(SceneDataTest, ATemplateStaysOutsideTheSceneAndMayReferToItself) {
    // A reference to its own file is allowed, because it adds no object. Nesting the file as a
    // child of itself would never end and is refused, as the test of faulty data shows.
    WriteData("worm.json", R"({"components": {"Gadget": {"Friend": "worm.json"}}})");
    const SceneObject& worm = Templates::Load("worm.json");
    EXPECT_FALSE(Find::First<Gadget>(Inactive::Include));
    LoadScene("");

    const Ref<SceneObject> copy = Objects::Copy(worm, {.Position = Vector3(1, 2, 3)});
    EXPECT_EQ(Find::First<Gadget>(), copy->Get<Gadget>());
    EXPECT_TRUE(Near(copy->GetTransform().Position(), {1, 2, 3}));
    // Only objects that come from scene data have a persistent id; a copy made while running has
    // 0.
    EXPECT_EQ(copy->PersistentId(), 0);
}

TEST_F(SceneDataTest, AHookCallsWithAFixedArgumentOrItsOwn) {
    LoadScene(R"({"name": "A", "components": {"Bell": {"OnTurn": [
                     "Bell.Ring", "Bell.Crack", {"call": "B:Bell.Ring", "with": 100},
                     {"call": "B:Gadget.Feeling", "with": "Angry"}, {"call": "C:SceneObject.SetActive", "with": false},
                     "Gone:Bell.Crack"]}}},
                 {"name": "B", "components": {"Bell": {}}}, {"name": "C"}, {"name": "Gone", "components": {"Bell": {}}})");
    Bell& bell = At<Bell>("A");
    // Calls from data run before listeners added in code: Ring(3) makes 3, and times 10 that is
    // 30. The other way round it would stay at 3.
    bell.OnTurn.AddListener({&bell, [&](int) { bell.Rings *= 10; }});
    // The hook still names this bell, but a call whose target is destroyed is passed over, so its
    // Crack adds no second error.
    At("Gone").DestroyNow();

    bell.OnTurn.Invoke(3);
    EXPECT_EQ(bell.Rings, 30);
    // The fixed 100 takes the place of the 3 that was passed. A field can be a target as well, and
    // is then set to the argument.
    EXPECT_EQ(At<Bell>("B").Rings, 100);
    EXPECT_EQ(At<Bell>("B").Feeling, Mood::Angry);
    EXPECT_FALSE(At("C").IsActive());
    // The failed call is logged under its object, and the calls after it were still made.
    EXPECT_THAT(TakeErrors(), ElementsAre("/A:Bell: cracked"));
}

TEST_F(SceneDataTest, PersistentIdsOutlastRunsAndEditsElsewhere) {
    LoadScene(R"({"name": "Barn", "children": [{"name": "Door"}, {"name": "Box", "id": "box"}]}, {"name": "Door"})");
    const std::int64_t door = At("Barn/Door").PersistentId();
    const std::int64_t box = At("Barn/Box").PersistentId();
    EXPECT_NE(door, At("Door").PersistentId());

    Restart();
    // Door keeps its place in the tree, though a new sibling now comes before it, and so keeps its
    // id. The box has a new name and parent, but its written id carries over.
    LoadScene(R"({"name": "Crate", "id": "box"}, {"name": "Barn", "children": [{"name": "Hay"}, {"name": "Door"}]})");
    EXPECT_EQ(At("Barn/Door").PersistentId(), door);
    EXPECT_EQ(At("Crate").PersistentId(), box);
}

TEST_F(SceneDataTest, FaultyDataIsRefusedByFileObjectAndFieldAndTheOldSceneStays) {
    WriteData("loop.json", R"({"children": [{"name": "Again", "template": "loop.json"}]})");
    WriteData("bad.json", R"({"type": "Catalogue", "Sample": "Somewhere"})");
    // Puts the given fields into a Bell on A/B. Doubled braces stand for single ones in the
    // format, so only the innermost pair is filled in.
    const auto gadget = [](std::string_view fields) {
        return fmt::format(R"({{"name": "A", "children": [{{"name": "B", "components": {{"Bell": {{{}}}}}}}]}})",
                           fields);
    };
    // Pairs of the objects in a scene and a part of the message they must cause. The object named
    // Old is only in the scene loaded before, so a reference to it must fail although it is alive
    // at that moment.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "A", )", "scenes/Test.json: parse error at line"},
        {std::string(500, '['), "scenes/Test.json: nested more than"},
        {"7", "scenes/Test.json: expected a record"},
        {R"({"name": "A"}, {"name": "A"})", "there are two objects named 'A'"},
        {R"({"name": "A", "id": "x"}, {"name": "B", "id": "x"})", "object 'B': the id 'x' is taken"},
        {R"({"name": "A", "postion": [0, 0, 0]})", "scenes/Test.json: object 'A', field 'postion'"},
        {R"({"name": "A", "position": [0, 1e99, 0]})", "field 'position[1]': 1e+99 is out of range"},
        {R"({"name": "A", "layer": "Attic"})", "no layer 'Attic'"},
        {R"({"name": "A", "components": {"Gizmo": {}}})", "no component type 'Gizmo'"},
        {R"({"name": "A", "template": "../secret.json"})", "../secret.json: no such file"},
        {R"({"name": "A", "template": "loop.json"})", "loop.json contains itself"},
        {R"({"name": "A", "template": "clock.json", "overrides": {"Lid": {}}})",
         "object 'A': there is no object 'Lid'"},
        {gadget(R"("Spares": [{}, {"Teeth": "many"}])"),
         "scenes/Test.json: object 'A/B', field 'Bell.Spares[1].Teeth': expected a whole number, found a text"},
        {gadget(R"("Rings": 1)"), "field 'Bell.Rings': Bell has no such field"},
        {gadget(R"("Feeling": "Sad")"), "'Sad' is not one of Calm, Angry"},
        {gadget(R"("Friend": "Old")"), "field 'Bell.Friend': there is no object 'Old'"},
        {gadget(R"("Ringer": "A")"), "'/A' has no IRinger"},
        {gadget(R"("Source": "bad.json")"), "field 'Bell.Source': bad.json: field 'Sample': expected the path of a"},
        {gadget(R"("OnTurn": ["Bell.Toll"])"), "field 'Bell.OnTurn[0]': 'Bell.Toll' is nothing that"},
        {gadget(R"("OnTurn": ["SceneObject.SetActive"])"), "takes bool, which this event does not offer"},
    };

    LoadScene(R"({"name": "Old"})");
    for (const auto& [objects, message] : cases) {
        EXPECT_THAT([&] { LoadScene(objects); }, ThrowsMessage<DataError>(HasSubstr(message)));
        EXPECT_TRUE(Find::Named("Old"));
        // Nothing of the refused scene may be left behind, not even when the fault shows up only
        // after part of it was read. Each case therefore starts from the same single object.
        EXPECT_EQ(Objects::Count(), 1U);
    }
}

}  // namespace
}  // namespace hg

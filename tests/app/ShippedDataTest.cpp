#include "app/GameComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "framework/items/FPItemDatabase.h"
#include "framework/items/ItemDatabase.h"
#include "shell/localization/Localization.h"
#include "shell/localization/Translator.h"
#include "support/GameTest.h"
#include "support/ProjectFolder.h"
#include "world/weather/WeatherPreset.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace hg {
namespace {

namespace fs = std::filesystem;

/// Fields whose text is a row of the translation table, shown to the player.
const std::set<std::string, std::less<>> TextKeyFields = {
    "TaskTitleID", "phraseID", "zoneName", "MessageInfo", "CounterFormat", "m_Item", "m_InteractionText"};
/// Fields whose text is the name of an item of the table.
const std::set<std::string, std::less<>> ItemNameFields = {"NeedItem",
                                                           "ItemName",
                                                           "GunsName",
                                                           "AmmoItem",
                                                           "m_Item",
                                                           "coinItemName",
                                                           "lockpicksItemName",
                                                           "m_AntiradItemName",
                                                           "m_HealsItemName",
                                                           "m_ProtectSuitItemName",
                                                           "_protecteSuitItemName"};
const std::set<std::string, std::less<>> Difficulties = {"Ghost", "Easy", "Normal", "Hard", "Death"};

/// Whether a field names a parameter of an animator: a value, a switch or a trigger that a clip waits for.
bool NamesAnimatorParameter(std::string_view field) {
    return field.ends_with("Parameter") || field.ends_with("Param") || field.ends_with("Bool") ||
           field.ends_with("Trigger") || field == "triggerName";
}

/// Whether a label's text holds a word, which a count such as "x 16" or a mark such as "?" does not.
bool HasWords(std::string_view text) {
    if (text.starts_with("x "))
        text.remove_prefix(2);
    return std::ranges::any_of(text, [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
}

bool IsTranslated(std::string_view text) {
    for (const LanguageType language : {LanguageType::ru, LanguageType::eng}) {
        Localization::SetCurrentLanguage(language);
        const std::string translated = Localization::Translate(text);
        if (translated.empty() || translated.starts_with('#'))
            return false;
    }
    return true;
}

/// Every component of the loaded scene, active or not, as the data that would write it again.
struct WrittenComponent {
    Component* What;
    Data Fields;
};

std::vector<WrittenComponent> WriteAll() {
    std::vector<WrittenComponent> all;
    for (const Ref<Component>& component : Find::All<Component>(Inactive::Include))
        all.push_back(
            {component.Get(), component->GetType().Info.Write(ComponentType::Whole(*component), Detail::Fields)});
    return all;
}

/// The object that an address in written data names, as in "/Village/Door:Transform".
Ref<SceneObject> Addressed(const Data& address) {
    if (!address.IsText() || !address.AsText().starts_with('/'))
        return nullptr;
    const std::string_view path = address.AsText();
    return Find::AtPath(path.substr(1, path.find(':') - 1));
}

void AddParameters(const SceneObject& object, std::set<std::string, std::less<>>& names) {
    for (const Ref<Animator>& animator : object.GetAllInChildren<Animator>(Inactive::Include)) {
        if (const Ref<AnimatorGraph> graph = animator->Graph()) {
            for (const AnimatorGraph::Parameter& parameter : graph->Parameters)
                names.insert(parameter.Name);
        }
    }
}

/// The names of the parameters of every animator that a component may drive: those in the tree that it belongs to,
/// and those on the objects that its fields address, as a map's piece does the zone title's.
std::set<std::string, std::less<>> ParametersNear(const WrittenComponent& component) {
    std::set<std::string, std::less<>> names;
    AddParameters(component.What->Object().GetTransform().Root().Object(), names);
    for (const DataEntry& entry : component.Fields.AsRecord()) {
        if (const Ref<SceneObject> addressed = Addressed(entry.Value))
            AddParameters(*addressed, names);
    }
    return names;
}

class ShippedData : public GameTest {
protected:
    ShippedData() {
        Localization::Init();
        Localization::SetAddHashTag(true);
    }

    /// Looks through one component's data for the faults that the loader lets pass.
    void Inspect(const WrittenComponent& component) {
        const std::string where =
            fmt::format("{} {}", component.What->Object().Location(), component.What->GetType().Info.Name());
        InspectValue(component, where, "", component.Fields);
    }

    void InspectValue(const WrittenComponent& component, const std::string& where, std::string_view field,
                      const Data& value) {
        if (value.IsRecord()) {
            InspectRecord(component, where, value);
        } else if (value.IsList()) {
            InspectList(where, field, value.AsList());
            for (const Data& item : value.AsList())
                InspectValue(component, where, field, item);
        } else if (value.IsText() && !value.AsText().empty()) {
            InspectText(component, where, field, value.AsText());
        }
    }

    void InspectRecord(const WrittenComponent& component, const std::string& where, const Data& record) {
        if (const Data* phrases = record.Find("phrases"); phrases && phrases->IsRecord()) {
            const std::string phrase = record.Find("phraseID") ? record.At("phraseID").AsText() : "";
            for (const auto& [language, folder] : {std::pair{"RU", "ru"}, std::pair{"ENG", "en"}}) {
                const Data* clip = phrases->Find(language);
                if (!clip || !clip->IsText() || clip->AsText().empty())
                    Faults.push_back(fmt::format("{}: phrase '{}' has no {} clip", where, phrase, language));
                // A clip copied from the next line, or from the other language, would speak the wrong words.
                else if (clip->AsText() != fmt::format("sounds/voices/{}/{}.ogg", folder, phrase))
                    Faults.push_back(
                        fmt::format("{}: phrase '{}' plays '{}' in {}", where, phrase, clip->AsText(), language));
            }
        }
        for (const DataEntry& entry : record.AsRecord()) {
            // A table of numbers by difficulty is a record of its rows alone. One left empty throws once a game
            // starts, unless a plain count stands beside it for the difficulties that it has no row for.
            if (IsEmptyTable(entry.Value) && !record.Find("Count"))
                Faults.push_back(fmt::format("{}: '{}' has no row for any difficulty", where, entry.Key));
            InspectValue(component, where, entry.Key, entry.Value);
        }
    }

    static bool IsEmptyTable(const Data& value) {
        const Data* rows = value.IsRecord() ? value.Find("settings") : nullptr;
        return rows && value.AsRecord().size() == 1 && rows->IsList() && rows->AsList().empty();
    }

    void InspectList(const std::string& where, std::string_view field, const Data::List& list) {
        if (list.empty() ||
            !std::ranges::all_of(list, [](const Data& row) { return row.IsRecord() && row.Find("diffusity"); }))
            return;
        std::multiset<std::string, std::less<>> named;
        for (const Data& row : list)
            named.insert(row.At("diffusity").AsText());
        if (named.size() != Difficulties.size() ||
            !std::ranges::all_of(Difficulties,
                                 [&](const std::string& difficulty) { return named.count(difficulty) == 1; }))
            Faults.push_back(fmt::format("{}: '{}' needs one row for each of the five difficulties", where, field));
    }

    void InspectText(const WrittenComponent& component, const std::string& where, std::string_view field,
                     const std::string& text) {
        // A pickup makes its prompt from its item's name, which is looked at on its own.
        const bool composed = field == "m_InteractionText" && component.What->GetType().Info.IsA("ItemPickup");
        if (TextKeyFields.contains(field) && !composed && HasWords(text) && !IsTranslated(text))
            Faults.push_back(
                fmt::format("{}: '{}' shows '{}', which has no row in both languages", where, field, text));
        // A lock, a remark or a shop offer for an item that no longer goes by that name never comes to anything.
        if (ItemNameFields.contains(field) && !ItemDatabase::Default()->GetItemData(text))
            Faults.push_back(
                fmt::format("{}: '{}' names the item '{}', which the table does not have", where, field, text));
        if (NamesAnimatorParameter(field) && !ParametersNear(component).contains(text))
            Faults.push_back(fmt::format("{}: '{}' names '{}', which no animator there has", where, field, text));
    }

    /// Labels under a translator show a row of the table.
    void InspectLabels() {
        for (const Ref<Label>& label : Find::All<Label>(Inactive::Include)) {
            const std::string text(label->Text());
            if (!HasWords(text) || !label->Object().GetInParents<Translator>())
                continue;
            if (!IsTranslated(text))
                Faults.push_back(fmt::format("{}: the label shows '{}', which has no row in both languages",
                                             label->Object().Location(), text));
        }
    }

    /// The item wheel and the inventory show each item's name and descriptions as rows of the table.
    void InspectItems() {
        const Ref<ItemDatabase> items = ItemDatabase::Default();
        ASSERT_TRUE(items);
        for (const ItemCategory& category : items->Categories()) {
            for (const ItemData& item : category.Items()) {
                if (!IsTranslated(item.Name()))
                    Faults.push_back(fmt::format("the item '{}' has no name in both languages", item.Name()));
                for (const ItemDescription& description : item.Descriptions().List()) {
                    if (!IsTranslated(description.Description))
                        Faults.push_back(fmt::format("the item '{}' is described as '{}', which has no row in both "
                                                     "languages",
                                                     item.Name(), description.Description));
                }
            }
        }
    }

    /// A preset of poisonous rain takes its dose from a table by difficulty, which lies in the preset's own file.
    void InspectWeather(const WrittenComponent& component) {
        const Data* presets = component.Fields.Find("presets");
        if (!component.What->GetType().Info.IsA("WeatherController") || !presets || !presets->IsList())
            return;
        for (const Data& path : presets->AsList()) {
            const Ref<WeatherPreset> preset = Resources::Load<WeatherPreset>(path.AsText());
            if (!preset->RadioactiveRain)
                continue;
            for (const std::string& difficulty : Difficulties) {
                if (std::ranges::count(
                        preset->Damaging.settings, difficulty,
                        [](const ChangableValue::ChangeData& row) { return std::string(NameOf(row.diffusity)); }) != 1)
                    Faults.push_back(
                        fmt::format("{}: the radioactive rain's dose needs one row for {}", path.AsText(), difficulty));
            }
        }
    }

    /// Every situation that the remark watchers know of has a line to say, drawn from those of the speaker.
    void InspectRemarks(const std::vector<WrittenComponent>& all) {
        const auto speaker = std::ranges::find_if(all, [](const WrittenComponent& component) {
            return component.What->GetType().Info.IsA("AdditionalSpeaker");
        });
        if (speaker == all.end())
            return;
        const std::size_t lines = speaker->Fields.At("scenarios").AsList().size();
        for (const WrittenComponent& component : all) {
            if (!component.What->GetType().Info.IsA("SpecificEvent"))
                continue;
            const std::string where =
                fmt::format("{} {}", component.What->Object().Location(), component.What->GetType().Info.Name());
            for (const DataEntry& entry : component.Fields.AsRecord())
                InspectRemark(where, entry.Key, entry.Value, lines);
        }
    }

    void InspectRemark(const std::string& where, std::string_view situation, const Data& value, std::size_t lines) {
        if (value.IsList()) {
            for (const Data& item : value.AsList())
                InspectRemark(where, situation, item, lines);
            return;
        }
        const Data* ids = value.IsRecord() ? value.Find("ScenariosID") : nullptr;
        if (!ids)
            return;
        const Data::List& values = ids->At("Values").AsList();
        if (values.empty())
            Faults.push_back(fmt::format("{}: '{}' has no line to say", where, situation));
        for (const Data& id : values) {
            if (id.AsInt() < 0 || static_cast<std::size_t>(id.AsInt()) >= lines)
                Faults.push_back(fmt::format("{}: '{}' draws the remark {}, but the speaker has only {}", where,
                                             situation, id.AsInt(), lines));
        }
    }

    /// A door leads out of its level part, or into one that the level-part manager knows.
    void InspectDoors(const std::vector<WrittenComponent>& all) {
        std::set<int> parts = {-1};
        for (const WrittenComponent& component : all) {
            if (component.What->GetType().Info.IsA("LevelsPartManager")) {
                for (const Data& part : component.Fields.At("Scenes").AsList())
                    parts.insert(part.At("ID").AsInt());
            }
        }
        for (const WrittenComponent& component : all) {
            if (!component.What->GetType().Info.IsA("LevelChanger"))
                continue;
            if (const int target = component.Fields.At("TargetScene").AsInt(); !parts.contains(target))
                Faults.push_back(fmt::format("{}: the door leads to the level part {}, which the level does not have",
                                             component.What->Object().Location(), target));
        }
    }

    void InspectScene(std::string_view name) {
        Scenes::LoadNow(name);
        const std::vector<WrittenComponent> all = WriteAll();
        for (const WrittenComponent& component : all) {
            Inspect(component);
            InspectWeather(component);
        }
        InspectRemarks(all);
        InspectDoors(all);
        InspectLabels();
    }

    /// What the player holds is copied from the first-person table's templates only once it is taken in hand.
    void InspectHeldItems() {
        std::set<const SceneObject*> seen;
        for (const std::string& name : ItemDatabase::Default()->GetAllItemNames()) {
            const Ref<SceneObject>& held = FPItemDatabase::Default()->GetFPItemData(name).FPItemData();
            if (!held || !seen.insert(held.Get()).second)
                continue;
            for (const Ref<Component>& component : held->GetAllInChildren<Component>(Inactive::Include))
                Inspect({component.Get(),
                         component->GetType().Info.Write(ComponentType::Whole(*component), Detail::Fields)});
        }
    }

    std::vector<std::string> Faults;
};

TEST_F(ShippedData, TheScenesNeedNothingThatIsMissing) {
    for (const char* scene : {"Menu", "Level_A"})
        InspectScene(scene);
    InspectItems();
    InspectHeldItems();
    EXPECT_THAT(Faults, testing::IsEmpty());
}

// A template that no shipped scene loads is dead, or else it is copied only by code and never checked by a load.
TEST_F(ShippedData, EveryTemplateIsLoadedByAShippedScene) {
    std::set<std::string, std::less<>> loaded;
    for (const char* scene : {"Menu", "Level_A"}) {
        Scenes::LoadNow(scene);
        for (std::string& path : Resources::DocumentPaths())
            loaded.insert(std::move(path));
    }
    // And those that the code copies by name.
    const std::regex named(R"re("(templates/[^"]+\.json)")re");
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(ProjectFolder() / "src")) {
        if (!file.is_regular_file())
            continue;
        std::ifstream stream(file.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator();
             ++match)
            loaded.insert((*match)[1]);
    }
    std::vector<std::string> unused;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(ProjectFolder() / "data" / "templates")) {
        const std::string path = fs::relative(file.path(), ProjectFolder() / "data").generic_string();
        if (file.path().extension() == ".json" && !loaded.contains(path))
            unused.push_back(path);
    }
    std::ranges::sort(unused);
    EXPECT_THAT(unused, testing::IsEmpty());
}

/// Each text or list of texts under a field of that name, at any depth.
void Gather(const Data& data, std::string_view field, std::vector<Ref<SceneObject>>& found) {
    if (data.IsList()) {
        for (const Data& item : data.AsList())
            Gather(item, field, found);
    } else if (data.IsRecord()) {
        for (const DataEntry& entry : data.AsRecord()) {
            if (entry.Key != field) {
                Gather(entry.Value, field, found);
            } else if (entry.Value.IsList()) {
                for (const Data& item : entry.Value.AsList())
                    found.push_back(Addressed(item));
            } else {
                found.push_back(Addressed(entry.Value));
            }
        }
    }
    std::erase(found, nullptr);
}

bool IsInside(const SceneObject& object, const std::vector<Ref<SceneObject>>& roots) {
    for (Ref<Transform> step = &object.GetTransform(); step; step = step->Parent()) {
        if (std::ranges::any_of(roots,
                                [&](const Ref<SceneObject>& root) { return &root->GetTransform() == step.Get(); }))
            return true;
    }
    return false;
}

/// Where a walk to a place begins: outdoors from where the player starts, and inside a level part from where the
/// player arrives in it, so that a place copied into the wrong part shows.
class WalkingStarts {
public:
    explicit WalkingStarts(const std::vector<WrittenComponent>& all)
        : m_outdoors(Find::AtPath("Player")->GetTransform().Position()) {
        for (const WrittenComponent& component : all) {
            if (!component.What->GetType().Info.IsA("LevelsPartManager"))
                continue;
            for (const Data& record : component.Fields.At("Scenes").AsList()) {
                Part& part = m_parts.emplace_back();
                Gather(record, "enable", part.Roots);
                const Ref<SceneObject> arrival = Addressed(record.At("EnterPoint"));
                if (!arrival)
                    throw std::runtime_error("a level part without an arrival: " + ToJson(record));
                part.Arrival = arrival->GetTransform().Position();
            }
        }
    }

    Vector3 operator()(const SceneObject& place) const {
        for (const Part& part : m_parts) {
            if (IsInside(place, part.Roots))
                return part.Arrival;
        }
        return m_outdoors;
    }

private:
    struct Part {
        std::vector<Ref<SceneObject>> Roots;
        Vector3 Arrival;
    };
    std::vector<Part> m_parts;
    Vector3 m_outdoors;
};

// Everything that the story, the spawners and the patrols send the player or a monster to must be reachable on foot:
// outdoors from where the player starts, and inside a level part from where the player arrives in it. So must every
// door, lever and lid that the player works, and the places where the player comes back out of a part.
TEST_F(ShippedData, EveryPlaceThatTheGameSendsOneToCanBeWalkedTo) {
    Scenes::LoadNow("Level_A");
    RunFrames();
    const std::vector<WrittenComponent> all = WriteAll();
    const auto gathered = [&](std::string_view field) {
        std::vector<Ref<SceneObject>> found;
        for (const WrittenComponent& component : all)
            Gather(component.Fields, field, found);
        return found;
    };

    const WalkingStarts startFor(all);
    const std::vector<Ref<SceneObject>> parts = gathered("enable");

    std::vector<Ref<SceneObject>> places;
    for (const char* field : {"MustDestroy", "points", "ExitPoint"})
        std::ranges::copy(gathered(field), std::back_inserter(places));
    for (const Ref<SceneObject>& parent : gathered("pointsParent")) {
        for (Transform* point : parent->GetTransform().Children())
            places.push_back(&point->Object());
    }
    for (const char* type :
         {"PlayerSpawnPoints", "ItemPickup", "NavigationAgent", "LevelChanger", "InteractiveObject"}) {
        for (const WrittenComponent& component : all) {
            const SceneObject& object = component.What->Object();
            if (component.What->GetType().Info.IsA(type) && (object.IsActive() || IsInside(object, parts)))
                places.push_back(&component.What->Object());
        }
    }

    std::set<std::string> unreachable;
    for (const Ref<SceneObject>& place : places) {
        const Vector3 point = place->GetTransform().Position();
        if (!Navigation::CanReach(startFor(*place), point, 2.0f))
            unreachable.insert(
                fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", place->Location(), point.x, point.y, point.z));
    }
    EXPECT_THAT(unreachable, testing::IsEmpty());
}

/// Where an agent walking to `target` comes to rest: its stopping distance short of the end of its way there, measured
/// back along the way.
Vector3 WhereAnAgentStops(Vector3 from, Vector3 target, float stoppingDistance) {
    const std::vector<Vector3> corners = Navigation::FindPath(from, target);
    if (corners.empty())
        return from;
    float left = stoppingDistance;
    for (size_t i = corners.size() - 1; i > 0; --i) {
        const float leg = Distance(corners[i], corners[i - 1]);
        if (leg >= left)
            return corners[i] + (corners[i - 1] - corners[i]) * (left / leg);
        left -= leg;
    }
    return corners.front();
}

// A monster counts a point of its round as reached only within its own arrival distance, so a point that its agent
// stops short of holds it there, walking on the spot, until something else catches its eye.
TEST_F(ShippedData, EveryMonsterCanArriveAtEveryPointOfItsRound) {
    Scenes::LoadNow("Level_A");
    RunFrames();
    const std::vector<WrittenComponent> all = WriteAll();
    const auto fieldsOf = [&](const SceneObject& object, std::string_view type) -> const Data* {
        for (const WrittenComponent& component : all) {
            if (&component.What->Object() == &object && component.What->GetType().Info.IsA(type))
                return &component.Fields;
        }
        return nullptr;
    };
    const WalkingStarts startFor(all);

    std::set<std::string> missed;
    int checked = 0;
    for (const WrittenComponent& patrol : all) {
        if (!patrol.What->GetType().Info.IsA("PatrolController"))
            continue;
        const Ref<SceneObject> points = Addressed(patrol.Fields.At("pointsParent"));
        if (!points)
            continue;
        const SceneObject& monster = patrol.What->Object();
        const Data* agent = fieldsOf(monster, "NavigationAgent");
        const Data* ai = fieldsOf(monster, "PatrolableAI");
        ASSERT_TRUE(agent && ai) << monster.Location();
        const float stopping = agent->At("StoppingDistance").AsFloat();
        const float arrival = ai->At("patrolCheckDistance").AsFloat();
        for (Transform* point : points->GetTransform().Children()) {
            const Vector3 target = point->Position();
            const float off = Distance(WhereAnAgentStops(startFor(point->Object()), target, stopping), target);
            ++checked;
            if (off >= arrival)
                missed.insert(fmt::format("{} stops {:.2f} m from {} (arrives within {:.2f})", monster.Location(), off,
                                          point->Object().Location(), arrival));
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_THAT(missed, testing::IsEmpty());
}

// The compound's fence, the rockfall and the gully leave one way to the depot: across the burial ground's field, whose
// dose the story means the suit for. With the field cut out of the ways, the depot is out of reach.
TEST_F(ShippedData, TheDepotIsReachedOnlyAcrossTheBurialGroundsField) {
    Scenes::LoadNow("Level_A");
    RunFrames();
    const Vector3 depot = At("Burial/Trigger").GetTransform().Position();
    const std::vector<std::string> starts = {"Player", "Burial/WestGate/Board", "Village/ShelterDoorstep",
                                             "Jetty/RaftLanding"};
    for (const std::string& start : starts)
        EXPECT_TRUE(Navigation::CanReach(At(start).GetTransform().Position(), depot, 2.0f)) << start;

    Transform& cut = Objects::Create("FieldCut").GetTransform();
    const Transform& field = At("Burial/Field").GetTransform();
    cut.SetPositionAndRotation(field.Position(), field.Rotation());
    const Vector3 size = At<BoxCollider>("Burial/Field").Size();
    cut.SetLocalScale({size.x, 20.0f, size.z});
    cut.Object().Add<NavigationObstacle>();
    for (const std::string& start : starts)
        EXPECT_FALSE(Navigation::CanReach(At(start).GetTransform().Position(), depot, 2.0f)) << start;
}

}  // namespace
}  // namespace hg

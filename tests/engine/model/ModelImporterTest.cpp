/*
 * Builds small binary glTF models in memory, writes them as data files and checks what the
 * importer makes of them. One JSON description is the base: ModelFile packs it with its vertex
 * data into a valid file, and ModelWith swaps one piece of it to produce a particular defect. Good
 * models are loaded through a scene, broken ones directly as documents, where DataError is the
 * only acceptable failure. The last test runs over the game's own models instead.
 */
#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"
#include "engine/render/Renderers.h"
#include "support/EngineTest.h"
#include "support/Near.h"

#include <random>

namespace hg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One triangle that faces +Z, twice in "Sail" and once as collision.
constexpr std::string_view Description = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "Mast", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
              {"name": "Sail", "mesh": 0, "translation": [0, 0, 1]},
              {"name": "CollisionHull", "mesh": 1}],
    "meshes": [{"name": "Sail", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
                                               {"attributes": {"POSITION": 0}}]},
               {"name": "Hull", "primitives": [{"attributes": {"POSITION": 0}}]}],
    "materials": [{"name": "Cloth", "alphaMode": "MASK", "alphaCutoff": 0.25, "doubleSided": true,
                   "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1], "baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}],
    "images": [{"uri": "../textures/effects/spark.png"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5125, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12}],
    "buffers": [{"byteLength": 48}]
})";

// Copies the values in the machine's own byte order. glTF numbers are little-endian, so the files
// come out right on a little-endian machine.
template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

// Lays out one glTF chunk: length, four-letter kind, then the content.
std::string Chunk(std::string_view kind, std::string bytes) {
    // Rounds the size up to a multiple of four, so 5 bytes become 8. This comes before the length
    // is written, which has to include the padding. Spaces are harmless at the end of JSON, and
    // the 48 bytes of numbers need none.
    bytes.resize((bytes.size() + 3) / 4 * 4, ' ');
    return BytesOf({static_cast<std::uint32_t>(bytes.size())}) + std::string(kind) + bytes;
}

std::string ModelFile(std::string_view description = Description) {
    // Nine floats take 36 bytes and three indices take 12, which is what the buffer views and the
    // 48-byte buffer in the description state. Changing one means changing the other.
    const std::string numbers = BytesOf<float>({0, 0, 0, 2, 0, 0, 0, 1, 0}) + BytesOf<std::uint32_t>({0, 1, 2});
    // The explicit length keeps the zero byte that ends the kind "BIN"; without it the kind would
    // be three bytes long and shift everything after it.
    const std::string chunks = Chunk("JSON", std::string(description)) + Chunk({"BIN\0", 4}, numbers);
    // The total covers the 12-byte header too: the magic word, the version 2 and the total itself.
    return "glTF" + BytesOf<std::uint32_t>({2, static_cast<std::uint32_t>(chunks.size() + 12)}) + chunks;
}

// Replaces the first occurrence only, then packs the file anew so that its lengths still fit and
// the swapped piece is the sole defect. The original must occur in the description, or replace
// throws.
std::string ModelWith(std::string_view original, std::string_view replacement) {
    std::string description(Description);
    return ModelFile(description.replace(description.find(original), original.size(), replacement));
}

using ModelImporterTest = EngineTest;

TEST_F(ModelImporterTest, MirrorsNodesAndMeshesAndKeepsTrianglesFacingOut) {
    WriteData("models/boat.glb", ModelFile());
    LoadScene(R"({"name": "Boat", "template": "models/boat.glb"})");

    // In glTF space the mast's quarter turn takes the sail's offset (0, 0, 1) to (1, 0, 0), giving
    // (2, 2, 3). Mirroring X makes that (-2, 2, 3).
    EXPECT_TRUE(Near(At("Boat/Mast/Sail").GetTransform().Position(), {-2, 2, 3}));

    const Mesh& mesh = *At<MeshRenderer>("Boat/Mast/Sail").GetMesh();
    EXPECT_EQ(mesh.LocalBounds, (Bounds{{-2, 0, 0}, {0, 1, 0}}));
    EXPECT_TRUE(Near(mesh.Normals.at(0), Axis::Forward));
    // Mirroring alone would turn the triangles inside out, so the last two corners of each are
    // swapped. The second primitive has no indices of its own; its corners are counted on from 3.
    EXPECT_THAT(mesh.Indices, testing::ElementsAre(0, 2, 1, 3, 5, 4));
    // Each primitive becomes a submesh with one triangle. Numbers before the first triangle or
    // past the last give -1.
    for (const auto& [triangle, subMesh] : {std::pair{-1, -1}, {0, 0}, {1, 1}, {2, -1}})
        EXPECT_EQ(mesh.SubMeshOfTriangle(triangle), subMesh);

    // The collision node gets no renderer, yet its mesh can still be loaded by name.
    EXPECT_FALSE(At("Boat/CollisionHull").Get<Renderer>());
    EXPECT_EQ(Resources::Load<Mesh>("models/boat.glb#Hull")->TriangleCount(), 1);
}

TEST_F(ModelImporterTest, ReadsMaterialsAndSharesPicturesThatLieBesideTheModel) {
    WriteData("models/boat.glb", ModelFile());
    LoadScene(R"({"name": "Boat", "template": "models/boat.glb"})");
    const MeshRenderer& sail = At<MeshRenderer>("Boat/Mast/Sail");

    const Material& cloth = *sail.GetMaterial(0);
    // glTF stores this factor as linear light, and 0.214 linear is about 0.5 in sRGB.
    EXPECT_NEAR(cloth.Color.R, 0.5f, 0.001f);
    EXPECT_EQ(cloth.Alpha, AlphaMode::Cutout);
    EXPECT_EQ(cloth.Cutoff, 0.25f);
    EXPECT_TRUE(cloth.IsDoubleSided);
    EXPECT_EQ(cloth.MainTexture, Resources::Load<Texture>("textures/effects/spark.png"));
    // The second primitive names no material and gets the default one.
    EXPECT_EQ(sail.GetMaterial(1)->Name(), "plain");

    const std::unique_ptr<Material> clone = cloth.Clone("Cloth - Clone");
    clone->SetFloat("_Burn", 1.0f);
    EXPECT_EQ(clone->Name(), "Cloth - Clone");
    EXPECT_EQ(clone->MainTexture, cloth.MainTexture);
    // Setting a value on the clone must not reach the shared original, where the unset value reads
    // as 0.
    EXPECT_EQ(cloth.GetFloat("_Burn"), 0.0f);
}

TEST_F(ModelImporterTest, RefusesABrokenModelByName) {
    // Each entry breaks one rule and names a phrase its message must contain. With two vertices
    // left, index 2 points past them; an index view at 40 ends at 52, beyond the 48 bytes; the
    // mast listed as its own child forms a loop. The count of four million million checks that the
    // size calculation does not wrap round and appear to fit.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "not a binary glTF"},
        {ModelFile().substr(0, ModelFile().size() - 4), "cut short"},
        {ModelFile("{ nonsense"), "broken"},
        {ModelWith(R"("children": [1])", R"("children": [0])"), "loop"},
        {ModelWith(R"("mesh": 1)", R"("mesh": 1, "children": [9])"), "index 9"},
        {ModelWith(R"("material": 0)", R"("material": 4)"), "index 4"},
        {ModelWith(R"("source": 0)", R"("source": 5)"), "index 5"},
        {ModelWith("[1, 2, 3]", "[1, 2]"), "wrong number"},
        {ModelWith(R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")"), "names a vertex"},
        {ModelWith(R"("count": 3, "type": "VEC3")", R"("count": 4000000000000, "type": "VEC3")"), "past the end"},
        {ModelWith(R"("type": "VEC3")", R"("type": "VEC2")"), "3 numbers each"},
        {ModelWith(R"("byteOffset": 36)", R"("byteOffset": 40)"), "outside the file"},
        {ModelWith(R"("indices": 1,)", R"("indices": 1, "mode": 1,)"), "not made of triangles"},
        {ModelWith(R"("uri": "../textures/effects/spark.png")", R"("bufferView": 0)"), "not a PNG or JPEG"},
    };
    int number = 0;
    for (const auto& [bytes, problem] : cases) {
        // Each case gets a path of its own, so it cannot meet anything left by another case.
        const std::string path = fmt::format("models/broken_{}.glb", ++number);
        WriteData(path, bytes);

        // A second try must not trip over what the first left behind.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { Resources::Document(path); },
                        ThrowsMessage<DataError>(AllOf(HasSubstr(path), HasSubstr(problem))));
        }
    }
}

TEST_F(ModelImporterTest, NamesAPictureThatIsMissingOrOutOfReach) {
    // The second path climbs out of the data folder and the third is absolute. Both must fail just
    // as a missing picture does, by name.
    for (const std::string uri : {"gone.png", "../../../etc/gone.png", "/etc/gone.png"}) {
        WriteData("models/boat.glb", ModelWith("../textures/effects/spark.png", uri));
        EXPECT_THAT([] { Resources::Document("models/boat.glb"); }, ThrowsMessage<DataError>(HasSubstr("gone.png")));
    }
}

// Damages one byte at a time and accepts two outcomes: the model loads, or DataError is thrown.
// Any other exception leaves the loop and fails the test.
TEST_F(ModelImporterTest, SurvivesAnyDigitBeingWrong) {
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const std::string whole = ModelFile();
    int refused = 0;
    for (std::size_t place = 0; place < whole.size(); ++place) {
        // Lets through more than digits: commas, dots, minus signs and low bytes of the binary
        // parts are overwritten too. Letters, brackets, quotes and spaces are left alone.
        if (whole[place] > '9' || whole[place] == ' ' || whole[place] == '"')
            continue;
        std::string bytes = whole;
        bytes[place] = static_cast<char>('0' + random() % 10);
        const std::string path = fmt::format("models/damaged_{}.glb", place);
        WriteData(path, bytes);
        try {
            Resources::Document(path);
        } catch (const DataError&) {
            ++refused;
        }
    }
    // Guards against damage that never reaches the importer. A replacement may equal the old digit
    // or still be valid, so no exact number is expected.
    EXPECT_GT(refused, 0);
}

TEST_F(ModelImporterTest, EveryModelOfTheGameLoadsAndItsPicturesDecode) {
    const std::vector<std::string> paths = DataFiles::List("models", ".glb");
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The doubled braces are literal ones for fmt; only the single pair takes the path.
        LoadScene(fmt::format(R"({{"name": "Model", "template": "{}"}})", path));
        for (const Ref<Renderer>& renderer : At("Model").GetAllInChildren<Renderer>()) {
            EXPECT_GT(renderer->GetMesh()->TriangleCount(), 0);
            // Decoding shows that the picture data is intact, with one pixel for each place.
            // Materials without a texture are passed over.
            if (const Ref<Texture> texture = renderer->GetMaterial()->MainTexture)
                EXPECT_EQ(std::ssize(texture->Decode().Pixels), texture->Width() * texture->Height());
        }
    }
    EXPECT_THAT(Logged().Warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace hg

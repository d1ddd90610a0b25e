/*
 * Draws boards with different materials, shaders, cameras and skins and checks the colours, draw
 * counts and errors that result. Where several surfaces or states are involved, the expected
 * colour is worked out so that a wrong order, a wrong side or a wrong bone gives a different one.
 * Textures made inside a test are local to it, so the shots that use them are taken while they
 * still exist.
 */
#include "PictureTest.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Quality.h"
#include "engine/render/passes/ShaderVariants.h"
#include "support/Near.h"

#include <algorithm>

namespace hg {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr Vector3 Ahead{0, 0, 5};
constexpr Vector3 Red{1, 0, 0};
constexpr Vector3 Green{0, 1, 0};
constexpr Vector3 Blue{0, 0, 1};
constexpr Vector3 Black{0, 0, 0};
constexpr float Tolerance = 0.02f;

using SurfaceTest = PictureTest;

TEST_F(SurfaceTest, ATextureIsUprightAndACutoutHasHoles) {
    constexpr Color32 R{255, 0, 0}, G{0, 255, 0}, B{0, 0, 255}, Hole{255, 255, 255, 0};
    // The rows run from the top: red and green above, blue and the hole below. The hole's colour
    // is white, so it would show at once if its zero alpha were ignored.
    Texture texture(Picture{4, 4, {R, R, G, G, R, R, G, G, B, B, Hole, Hole, B, B, Hole, Hole}});
    AddBoard(Ahead, 8, R"("Shader": "shaders/unlit.json", "Alpha": "Cutout")").GetMaterial()->MainTexture = texture;

    Shoot();
    EXPECT_TRUE(Near(ColorAt({-2, 2, 5}), Red, Tolerance));
    EXPECT_TRUE(Near(ColorAt({2, 2, 5}), Green, Tolerance));
    EXPECT_TRUE(Near(ColorAt({-2, -2, 5}), Blue, Tolerance));
    EXPECT_TRUE(Near(ColorAt({2, -2, 5}), Black, Tolerance));
}

TEST_F(SurfaceTest, ForgottenProgramsAreDeletedAndCompiledAgainWhenNextDrawn) {
    AddFlatBoard(Ahead, 8, "#00ff00");
    Shoot();
    const Vector3 before = ColorAt(Ahead);

    const Ref<Shader> shader = Resources::Load<Shader>("shaders/unlit.json");
    // Fetches the shader's program, compiling it if need be, binds it and asks OpenGL for its
    // name. It needs the window's context.
    const auto nameInUse = [&] {
        ShaderVariants::Get(*shader, {})->Use();
        GLint name = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &name);
        return static_cast<GLuint>(name);
    };
    const GLuint kept = nameInUse();
    EXPECT_EQ(nameInUse(), kept);

    ShaderVariants::ForgetAll();
    const GLuint fresh = nameInUse();
    EXPECT_NE(fresh, kept);
    // OpenGL only marks a program for deletion while it is in use. It is gone here because
    // nameInUse has bound another one since.
    EXPECT_FALSE(glIsProgram(kept));

    ShaderVariants::ForgetAll();
    Shoot();
    EXPECT_TRUE(Near(ColorAt(Ahead), before, 0.0f));
    EXPECT_FALSE(glIsProgram(fresh));
}

TEST_F(SurfaceTest, AFarTextureShowsTheMeanOfItsPixels) {
    constexpr Color32 R{255, 0, 0}, B{0, 0, 255};
    constexpr int Size = 64;
    Picture checks{Size, Size, {}};
    for (int index = 0; index < Size * Size; ++index)
        checks.Pixels.push_back((index / Size + index % Size) % 2 == 0 ? R : B);
    Texture texture(std::move(checks));
    // The board takes up about 3% of the picture's height, so many texels fall on one pixel.
    // Picking a single texel would give pure red or pure blue instead of their mean.
    AddBoard(Ahead, 0.3f, R"("Shader": "shaders/unlit.json")").GetMaterial()->MainTexture = texture;

    Shoot();
    EXPECT_TRUE(Near(ColorAt(Ahead), {0.5f, 0.0f, 0.5f}, Tolerance));
}

TEST_F(SurfaceTest, BlendedSurfacesAreLaidFarToNearOverOpaqueOnes) {
    // The boards are added in an order that would be wrong to draw. Blue comes first, green then
    // adds 0.5 to give (0, 0.5, 1), and red at half strength makes it (0.5, 0.25, 0.5). Red before
    // green would end with 0.5 in green.
    AddBoard({0, 0, 2}, 1, R"("Shader": "shaders/unlit.json", "Alpha": "Blend", "Color": [1, 0, 0, 0.5])");
    AddBoard({0, 0, 3}, 2, R"("Shader": "shaders/additive.json", "Color": [0, 1, 0, 0.5])");
    // This one lies behind the opaque blue board and must add nothing.
    AddBoard({0, 0, 9}, 5, R"("Shader": "shaders/additive.json")");
    AddFlatBoard(Ahead, 8, "#0000FF");

    Shoot();
    EXPECT_TRUE(Near(ColorAt(Ahead), {0.5f, 0.25f, 0.5f}, Tolerance));
}

TEST_F(SurfaceTest, TheBackShowsOnlyWhenDoubleSidedHoweverTheBoardIsMirrored) {
    MeshRenderer& board = AddFlatBoard(Ahead, 2, "#FF0000");
    // A negative width mirrors the board and reverses its winding, so culling has to allow for
    // that or front and back change places.
    for (const float width : {2.0f, -2.0f}) {
        board.GetTransform().SetLocalScale({width, 2, 2});
        for (const auto& [turn, isDoubleSided, color] :
             {std::tuple{0, false, Red}, {180, false, Black}, {180, true, Red}}) {
            board.GetTransform().SetEulerAngles(Vector3(0, turn, 0));
            board.GetMaterial()->IsDoubleSided = isDoubleSided;
            Shoot();
            EXPECT_TRUE(Near(ColorAt(Ahead), color, Tolerance)) << width << " " << turn;
        }
    }
}

TEST_F(SurfaceTest, BurningCharsItAndLeavesEmbers) {
    Atmosphere::Current().AmbientLight = Colors::White;
    Material& material = *AddBoard({0, 0, 1}, 4).GetMaterial();
    const auto share = [](const Picture& picture, bool (*isCounted)(Color32)) {
        return static_cast<float>(std::ranges::count_if(picture.Pixels, isCounted)) / picture.Pixels.size();
    };
    // White ambient light keeps the unburnt surface bright in blue; charred parts and embers fall
    // below this.
    const auto isUntouched = [](Color32 pixel) { return pixel.B > 200; };
    const auto isEmber = [](Color32 pixel) { return pixel.R > pixel.B + 60; };

    for (const auto& [burn, untouched] : {std::pair{0.5f, 0.4f}, {1.0f, 0.0f}, {0.0f, 1.0f}}) {
        material.SetFloat("_Burn", burn);
        const Picture& picture = Shoot();
        EXPECT_NEAR(share(picture, isUntouched), untouched, 0.2f);
        // Embers must show even when all of the surface has burnt, and never before burning
        // starts.
        EXPECT_EQ(share(picture, isEmber) > 0.02f, burn > 0.0f);
    }
}

TEST_F(SurfaceTest, EveryShaderCompilesWithEveryFeatureAtEveryLevel) {
    AddBoard(Ahead, 1, R"("MainTexture": "textures/effects/puff.png", "NormalMap": "textures/effects/puff.png",
        "EmissionMap": "textures/effects/puff.png", "Alpha": "Cutout", "Floats": {"_Burn": 0.5, "_Turbulence": 1})");
    // Must be looked up before the second board is added, while this renderer is the only one in
    // the scene.
    const Ref<Material> rich = Find::First<Renderer>()->GetMaterial();
    const Ref<Material> bare = AddBoard(Ahead, 1).GetMaterial();

    for (const std::string_view name : {"lit", "matte", "leaves", "unlit", "additive", "water"}) {
        // One material with every map and one without any go through each shader, so both ends of
        // its feature set are compiled.
        rich->Shader = bare->Shader = Resources::Load<Shader>(fmt::format("shaders/{}.json", name));
        for (const int level : {0, 3}) {
            Quality::SetLevel(level);
            Graphics::WarmUpShaders();
            RunFrames();
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SurfaceTest, ABrokenShaderOrPictureIsNamedOnceAndTheRestIsDrawn) {
    WriteData("shaders/bad.frag", "nonsense");
    WriteData("shaders/bad.json", R"({"type": "Shader", "FragmentSource": "shaders/bad.frag"})");
    // The first 100 bytes keep the PNG's signature and header, so the file starts out well and
    // breaks off in its data.
    WriteData("textures/cut.png", DataFiles::Read("textures/effects/puff.png").substr(0, 100));
    AddBoard({-3, 0, 3}, 1, R"("Shader": "shaders/bad.json")");
    AddBoard({3, 0, 4}, 1, R"("MainTexture": "textures/cut.png")");
    AddFlatBoard(Ahead, 1, "#00FF00");

    Shoot();
    // The second shot meets the same two faults again, and neither may be reported twice.
    Shoot();
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("shaders/bad.frag"), HasSubstr("textures/cut.png")));
    EXPECT_TRUE(Near(ColorAt(Ahead), Green, Tolerance));
}

TEST_F(SurfaceTest, AnOverlayCameraDrawsItsLayersThroughWallsWithItsOwnLens) {
    AddFlatBoard({0, 0, 0.5f}, 5, "#0000FF");
    AddFlatBoard({0, 0, 2}, 0.5f, "#FF0000").Object().SetLayer(Layers::Named("Arms"));
    Camera& arms = Add<Camera>();
    arms.IsOverlay = true;
    arms.Layers = LayerMask::Of(Layers::Named("Arms"));
    arms.SetFieldOfView(30);

    Shoot();
    // The overlay's 30 degrees magnify the red board: its half height of 0.25 m at 2 m appears as
    // 0.93 m in the main camera's view, which ColorAt goes by. So 0.7 is inside and 1.2 is
    // outside.
    EXPECT_TRUE(Near(ColorAt({0, 0.7f, 2}), Red, Tolerance));
    EXPECT_TRUE(Near(ColorAt({0, 1.2f, 2}), Blue, Tolerance));
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 2);
}

TEST_F(SurfaceTest, CullingFollowsMovesSwitchesAndDistanceLimits) {
    const auto drawn = [this] {
        RunFrames();
        return Graphics::Statistics().DrawCalls;
    };
    MeshRenderer& first = AddFlatBoard(Ahead, 1, "#FF0000");
    MeshRenderer& second = AddFlatBoard({0, 0, -5}, 1, "#00FF00");
    EXPECT_EQ(drawn(), 1);

    first.Object().DestroyNow();
    EXPECT_EQ(drawn(), 0);

    SceneObject& cart = Objects::Create("Cart");
    second.GetTransform().SetParent(cart.GetTransform());
    // The board hangs 5 m behind the cart and so is 10 m deep. Its near edge is at 18.5 or 17.5 m,
    // on either side of the view's border at that depth.
    for (const auto& [x, draws] : {std::pair{0, 1}, {19, 0}, {18, 1}}) {
        cart.GetTransform().SetPosition(Vector3(x, 0, 15));
        EXPECT_EQ(drawn(), draws) << x;
    }

    second.MaxDistance = 25;
    // The board is still 20.6 m away. The lowest level shortens its limit of 25 m to less than
    // that, the highest doesn't. Numbers outside the range of levels are accepted and stand for
    // its ends.
    for (const auto& [level, draws] : {std::pair{-1, 0}, {99, 1}}) {
        Quality::SetLevel(level);
        RunFrames();
        EXPECT_EQ(Graphics::Statistics().Triangles / 2, draws) << level;
    }
}

TEST_F(SurfaceTest, ASkinFollowsItsBonesByNameAlsoAfterItsMeshIsSwapped) {
    const auto boardOn = [](std::vector<Bone> bones, std::uint8_t bone) {
        const Mesh& board = *Resources::Load<Mesh>("board");
        auto mesh = std::make_unique<Mesh>();
        mesh->Positions = board.Positions;
        mesh->Indices = board.Indices;
        mesh->SubMeshes = board.SubMeshes;
        // Every vertex hangs with its full weight on one bone, so the board goes wherever that
        // bone goes.
        mesh->Skin.assign(board.Positions.size(), {{bone}, {1, 0, 0, 0}});
        mesh->Bones = std::move(bones);
        mesh->Measure();
        return mesh;
    };
    Resources::Add("glove", boardOn({{.Name = "Hand"}, {.Name = "Foot"}}, 0));
    // The bones are listed the other way round, so index 0 means Hand in the glove and Foot in the
    // boot. A renderer that kept its bones by index would leave the boot on the hand.
    Resources::Add("boot", boardOn({{.Name = "Foot"}, {.Name = "Hand"}}, 0));
    WriteData("red.json", R"({"type": "Material", "Shader": "shaders/unlit.json", "Color": "#FF0000"})");
    WriteData("rig.json", R"({"components": {
        "SkinnedMeshRenderer": {"Mesh": "glove", "Materials": ["red.json"], "Skeleton": "."}},
        "children": [{"name": "Hand", "children": [{"name": "Foot", "position": [4, 0, 0]}]}]})");
    LoadScene(R"({"name": "Eye", "components": {"Camera": {"FieldOfView": 90}}},
                 {"name": "Rig", "template": "rig.json", "position": [0, 0, -20]})");
    const Ref<SceneObject> copy = Objects::Copy(At("Rig"));
    // Draws once with the bones at rest, so the move below has to be picked up by a skin already
    // in use.
    Shoot();

    // Only the copy's hand moves; the rig it was copied from stays behind the camera. Red in view
    // means that the copy follows its own bones.
    copy->GetTransform().Find("Hand")->SetPosition({-2, 0, 5});
    Shoot();
    EXPECT_TRUE(Near(ColorAt({-2, 0, 5}), Red, Tolerance));

    copy->Get<Renderer>()->SetMesh(Resources::Load<Mesh>("boot"));
    Shoot();
    // The foot is 4 m to the right of the hand, at -2 + 4 = 2.
    EXPECT_TRUE(Near(ColorAt({2, 0, 5}), Red, Tolerance));
    EXPECT_FALSE(Near(ColorAt({-2, 0, 5}), Red, Tolerance));
}

}  // namespace
}  // namespace hg

/*
 * Sets up the scene that the picture tests share, makes square boards with a material of their
 * own, and reads colours back from a rendered frame. Shoot must run before ColorAt, which looks
 * into the kept picture, and again after a change that a test wants to see.
 */
#include "PictureTest.h"

#include "engine/render/Atmosphere.h"

namespace hg {
namespace {

std::unique_ptr<Mesh> MakeBoard() {
    auto board = std::make_unique<Mesh>();
    // The corners run clockwise as seen from -Z, where the camera stands, so that side is the
    // front. The texture's v is 0 at the top, which keeps pictures upright.
    board->Positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    board->Uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    board->Indices = {0, 1, 2, 0, 2, 3};
    board->SubMeshes = {{0, 6}};
    board->ComputeNormals();
    board->Measure();
    return board;
}

}  // namespace

PictureTest::PictureTest() {
    // AddBoard loads the mesh by this name, so it must be there before the first board is made.
    Resources::Add("board", MakeBoard());
    LoadScene(R"({"name": "Eye", "components": {
        "Camera": {"FieldOfView": 90},
        "SceneAtmosphere": {"HasSky": false, "FogColor": "#000000", "Wetness": 0}}})");
}

MeshRenderer& PictureTest::AddBoard(Vector3 center, float size, std::string_view material) {
    // The running number gives each board a material of its own, so a test can change one without
    // touching the others.
    const std::string path = fmt::format("materials/test_{}.json", ++m_materialCount);
    WriteData(path, fmt::format(R"({{"type": "Material"{}{}}})", material.empty() ? "" : ", ", material));

    auto& board = Add<MeshRenderer>(center);
    board.GetTransform().SetLocalScale(Vector3(size));
    board.SetMesh(Resources::Load<Mesh>("board"));
    board.SetMaterial(Resources::Load<Material>(path));
    return board;
}

MeshRenderer& PictureTest::AddFlatBoard(Vector3 center, float size, std::string_view color) {
    return AddBoard(center, size, fmt::format(R"("Shader": "shaders/unlit.json", "Color": "{}")", color));
}

const Picture& PictureTest::Shoot() {
    RunFrames();
    m_picture = Graphics::ReadPicture();
    return m_picture;
}

// The depth of the point is not compared with anything: the result is whatever covers those
// pixels. The point must project inside the picture with a pixel to spare.
Vector3 PictureTest::ColorAt(Vector3 point) const {
    const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
    Vector3 sum;
    for (const int right : {-1, 0, 1}) {
        for (const int down : {-1, 0, 1}) {
            // Screen y counts up from the bottom and picture rows count down from the top. At a
            // height of 100, y = 75 is row 25.
            const Color color = ToColor(m_picture.At(ToInt(pixel.x) + right, m_picture.Height - ToInt(pixel.y) + down));
            sum += Vector3(color.R, color.G, color.B);
        }
    }
    return sum / 9.0f;
}

}  // namespace hg

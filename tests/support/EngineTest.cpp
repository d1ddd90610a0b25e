/*
 * Gives each test a running engine on folders of its own and fails the test if errors are left in
 * the log at its end. Restart replaces the engine but keeps the folders, so the next run finds
 * what the last one stored. A test that expects errors has to take them with TakeErrors, which
 * also empties the log.
 */
#include "support/EngineTest.h"

#include "engine/base/Scalar.h"
#include "engine/scene/Scenes.h"
#include "support/ProjectFolder.h"

namespace hg {

EngineTest::EngineTest(EngineOptions options) : m_options(std::move(options)) {
    // tests/data holds what only tests load, such as the sampler of the widget kit.
    m_options.DataFolders = {m_dataFolder.Path(), ProjectFolder() / "data", BuildFolder() / "built-data",
                             ProjectFolder() / "tests" / "data"};
    m_options.UserFolder = m_userFolder.Path();
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are counted too.
    m_engine.reset();
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

void EngineTest::Restart() {
    m_engine.reset();
    m_engine.emplace(m_options);
}

void EngineTest::WriteData(std::string_view path, std::string_view contents) const {
    m_dataFolder.Write(path, contents);
}

void EngineTest::LoadScene(std::string_view objects) const {
    // Doubled braces come out as single ones, so the objects land in the list of a complete scene
    // file.
    WriteData("scenes/Test.json", fmt::format("{{\"objects\": [{}\n]}}", objects));
    Scenes::LoadNow("Test");
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int frame = 0; frame < count; ++frame)
        m_engine->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds, float frameSeconds) {
    RunFrames(RoundToInt(seconds / frameSeconds), frameSeconds);
}

SceneObject& EngineTest::At(std::string_view path) {
    if (const Ref<SceneObject> object = Find::AtPath(path))
        return *object;
    throw std::out_of_range(fmt::format("there is no object '{}'", path));
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors = m_log.Errors();
    m_log.Clear();
    return errors;
}

}  // namespace hg

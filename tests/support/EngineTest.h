#pragma once

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/scene/Find.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace hg {

/// The real engine on the real data folder, with a throw-away folder laid over it, the tests' own data under it and
/// another folder for the user's files.
/// A test fails if it leaves an error in the log.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    /// `options` supplies all but the folders.
    explicit EngineTest(EngineOptions options = {});
    ~EngineTest() override;

    /// Ends the engine and starts another on the same folders, as a second run of the game would.
    void Restart();

    void WriteData(std::string_view path, std::string_view contents) const;

    /// Loads a scene from its objects, written as the inside of a JSON list. Start calls come with the next frame.
    void LoadScene(std::string_view objects) const;

    void RunFrames(int count = 1, float frameSeconds = FrameSeconds);
    void RunSeconds(float seconds, float frameSeconds = FrameSeconds);

    /// Throws when there is no such object.
    static SceneObject& At(std::string_view path);

    template <class T>
    static T& At(std::string_view path) {
        return *At(path).Get<T>();
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    const LogCapture& Logged() const { return m_log; }
    const std::filesystem::path& UserFolder() const { return m_userFolder.Path(); }

private:
    LogCapture m_log;
    TemporaryFolder m_dataFolder;
    TemporaryFolder m_userFolder;
    EngineOptions m_options;
    std::optional<Engine> m_engine;
};

}  // namespace hg

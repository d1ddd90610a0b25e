#pragma once

#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hg {

struct EngineOptions {
    std::vector<std::string> DataFolders;  ///< The first that holds a file supplies it.
    std::string UserFolder;                ///< Where preferences and saves are kept.
    std::uint64_t Seed = 0;
    AudioOutput Sound = AudioOutput::Silence;
    bool Offline = false;  ///< Reports the network as unreachable.
};

/// Owns the services and runs the frame. It hands out none of them: each has static calls of its own.
/// Only one may exist at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Makes the engine's own component types known. The constructor does this too.
    static void RegisterComponents();

    /// Throws only the `DataError` of a scene that was asked for and cannot be loaded.
    void RunFrame(float realSeconds);

private:
    struct Services;

    void RunPhysicsSteps();
    void FinishFrame();

    std::unique_ptr<Services> m_services;
};

}  // namespace hg

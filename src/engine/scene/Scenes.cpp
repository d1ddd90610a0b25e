#include "engine/scene/Scenes.h"

#include "engine/scene/Objects.h"
#include "engine/scene/SceneBuilder.h"

#include <fmt/core.h>

#include <utility>

namespace hg {
namespace {

/// A count and not a time, so that a load takes the same number of frames on every machine.
constexpr std::size_t ComponentsPerFrame = 1000;

std::string FileOf(std::string_view name) {
    return name.ends_with(".json") ? std::string(name) : fmt::format("scenes/{}.json", name);
}

}  // namespace

struct Scenes::Request {
    Request(std::string_view name, bool isAsync) : Name(name), IsAsync(isAsync) {}

    /// Returns whether the scene is ready to enter.
    bool Work() {
        if (!std::exchange(HasObjects, true)) {
            Builder.BuildScene(FileOf(Name));
            if (IsAsync)
                return false;
        }
        return IsAsync ? Builder.ReadFields(ComponentsPerFrame) : Builder.ReadFields();
    }

    std::string Name;
    bool IsAsync;
    bool HasObjects = false;
    SceneBuilder Builder;
};

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

void Scenes::Load(std::string_view name) {
    Instance().m_request = std::make_unique<Request>(name, false);
}

void Scenes::LoadAsync(std::string_view name) {
    Instance().m_request = std::make_unique<Request>(name, true);
}

void Scenes::LoadNow(std::string_view name) {
    Load(name);
    Instance().Advance();
}

void Scenes::Advance() {
    // Taken out first: a failure must drop it, and the new scene may ask for another load.
    std::unique_ptr<Request> request = std::move(m_request);
    if (!request)
        return;
    if (request->Work())
        Enter(*request);
    else
        m_request = std::move(request);
}

void Scenes::Cancel() {
    m_request.reset();
}

void Scenes::Enter(Request& request) {
    Objects::Instance().DestroyScene();
    m_activeName = request.Name;
    const std::vector<SceneObject*> roots = request.Builder.Release();
    m_built.RaiseGuarded(roots);
    Objects::Instance().EnterScene(roots);
    m_loaded.RaiseGuarded();
}

}  // namespace hg

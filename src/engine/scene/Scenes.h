#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hg {

class SceneObject;

/// Replaces the scene. A name such as "Menu" means the file "scenes/Menu.json"; a path ending in ".json" is taken as
/// it is. The new scene is built in full before the old one goes, so a `DataError` leaves the old one whole.
class Scenes final : public Service<Scenes> {
public:
    Scenes();
    ~Scenes();

    /// Loads at the end of this frame. A later request replaces an earlier one.
    static void Load(std::string_view name);

    /// The same, with the work spread over the following frames.
    static void LoadAsync(std::string_view name);

    /// Loads before it returns.
    static void LoadNow(std::string_view name);

    static bool IsLoading() { return Instance().m_request != nullptr; }

    /// The name that the current scene was loaded by; empty before the first load.
    static const std::string& ActiveName() { return Instance().m_activeName; }

    /// Raised with a new scene's topmost objects when their fields have been read, before any of them gets a call.
    static Event<std::span<SceneObject* const>>& Built() { return Instance().m_built; }

    /// Raised after a scene's creation and enable calls, and before its start calls.
    static Event<>& Loaded() { return Instance().m_loaded; }

    /// Does this frame's share of a requested load.
    void Advance();

    /// Drops a requested load and whatever has been built for it.
    void Cancel();

private:
    struct Request;

    void Enter(Request& request);

    std::unique_ptr<Request> m_request;
    std::string m_activeName;
    Event<std::span<SceneObject* const>> m_built;
    Event<> m_loaded;
};

}  // namespace hg

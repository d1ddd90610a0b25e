#pragma once

#include "engine/base/Callback.h"
#include "framework/core/game/Singleton.h"
#include "shell/ui/Popup.h"

namespace hg {

/// The scene's popups by tag, for whoever has a question for the player.
class GameUIManager final : public Singleton<GameUIManager> {
public:
    /// For a caller whose advert could not be shown.
    static constexpr const char* NoConnectionTag = "NoConnection";

    struct PopupInfo {
        static void Describe(Type<PopupInfo>& type);

        bool CompareTag(std::string_view tag) const { return Tag == tag; }
        Task<PopupAnswerType> GetResult() const { return Target->GetResult(); }

        std::string Tag;
        Ref<Popup> Target;
    };

    static void Describe(Type<GameUIManager>& type);

    /// Asks with the first popup of that tag. Without one nothing happens, and `callback` is never called.
    Task<> ShowPopop(std::string tag, Callback<void(PopupAnswerType)> callback = {});

private:
    void ShowWithoutCallback(const std::string& tag) { ShowPopop(tag); }

    std::vector<PopupInfo> popups;
};

}  // namespace hg

#pragma once

#include "engine/base/Color.h"
#include "framework/core/game/Singleton.h"

namespace hg {

class ElementGroup;

/// The feed of short messages, each of which stays a while and fades. A scene need not have one.
class MessageDisplayer final : public Singleton<MessageDisplayer> {
public:
    /// In canvas units.
    static constexpr int DefaultLineHeight = 16;

    static void Describe(Type<MessageDisplayer>& type);

    /// Adds a line in capitals at the end. `Colors::Clear` stands for the feed's own colour.
    void PushMessage(std::string_view message, Color color = Colors::Clear, int lineHeight = DefaultLineHeight);

private:
    void OnStart() override;
    void PushFromHook(const std::string& message) { PushMessage(message); }
    Routine FadeAway(Ref<ElementGroup> line);

    Ref<SceneObject> m_MessageTemplate;
    Color m_BaseMessageColor{1.0f, 0.922f, 0.016f};
    float m_FadeDelay = 3.0f;  ///< Seconds.
    float m_FadeSpeed = 0.3f;  ///< Alpha per second.
};

}  // namespace hg

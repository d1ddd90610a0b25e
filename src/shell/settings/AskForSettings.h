#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"

namespace hg {

/// A trigger area that asks the player, once for each installation, whether to open the settings.
class AskForSettings final : public Component, public ITriggerListener {
public:
    static void Describe(Type<AskForSettings>& type);

    /// The question has not been asked yet.
    static bool NeedShow();
    static void SetNeedShow(bool needShow);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Ask() const;

    std::string playerTag = "Player";
    Hook<> onNeedShow;
};

}  // namespace hg

#pragma once

#include "app/GameComponents.h"
#include "shell/saves/DataHandler.h"
#include "support/EngineTest.h"

namespace hg {

/// An `EngineTest` whose data may name any of the game's components.
class GameTest : public EngineTest {
protected:
    explicit GameTest(EngineOptions options = {}) : EngineTest(std::move(options)) {
        RegisterGameComponents();
        DataHandler::EnabledSaving = false;
    }
};

}  // namespace hg

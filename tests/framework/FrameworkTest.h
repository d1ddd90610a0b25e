/*
 * Registers the framework's components before each test, so that scenes can name them.
 */
#pragma once

#include "framework/FrameworkComponents.h"
#include "support/EngineTest.h"

namespace hg {

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { RegisterFrameworkComponents(); }
};

}  // namespace hg

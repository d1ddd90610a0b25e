#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace hg {

/// Something for tracks to set and for events to call.
struct Dial final : Component {
    static void Describe(Type<Dial>& type) {
        type.Field("Level", &Dial::Level);
        type.Field("Tint", &Dial::Tint);
        type.Field("Label", &Dial::Label);
        type.Operation("Note", &Dial::Note);
    }

    void Note(const std::string& note) { Notes += note; }

    float Level = -1.0f;
    Color Tint;
    std::string Label;
    std::string Notes;
};

class AnimationTest : public EngineTest {
protected:
    /// Sums of these are exact.
    static constexpr float Tick = 1.0f / 16.0f;

    AnimationTest() { ComponentTypes::Register<Dial>(); }

    void WriteClip(std::string_view path, std::string_view fields) const {
        WriteData(path, fmt::format(R"({{"type": "AnimationClip", {}}})", fields));
    }

    /// Loads the object "Doll", with a dial, the given player and the descendants "Arm" and "Arm/Hand".
    void LoadDoll(std::string_view player) const {
        LoadScene(fmt::format(R"({{"name": "Doll", "components": {{"Dial": {{}}, {}}}, "children": [
            {{"name": "Arm", "children": [{{"name": "Hand", "position": [0, 5, 0]}}]}}]}})",
                              player));
    }

    void Pass(float seconds) { RunFrames(RoundToInt(seconds / Tick), Tick); }

    static float Level() { return At<Dial>("Doll").Level; }
    static std::string TakeNotes() { return std::exchange(At<Dial>("Doll").Notes, {}); }
    static Transform& Hand() { return At("Doll/Arm/Hand").GetTransform(); }
};

}  // namespace hg

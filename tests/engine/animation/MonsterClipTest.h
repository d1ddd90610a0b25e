#pragma once

#include "AnimationTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hg {

/// A monster's own model under an animator, for checking its clips bone by bone.
class MonsterClipTest : public AnimationTest {
protected:
    /// Loads the model as the object `name`, with a graph of the given fields: its states and any parameters.
    void LoadMonster(std::string_view name, std::string_view model, std::string_view graph) {
        Monster = name;
        WriteData("graph.json", fmt::format(R"({{"type": "AnimatorGraph", "Model": "{}", {}}})", model, graph));
        LoadScene(fmt::format(R"({{"name": "{}", "template": "{}",
                                  "components": {{"Animator": {{"Graph": "graph.json"}}}}}})",
                              name, model));
    }

    [[nodiscard]] Transform& Bone(std::string_view name) const {
        for (const Ref<Transform>& bone : At(Monster).GetAllInChildren<Transform>()) {
            if (bone->Object().Name() == name)
                return *bone;
        }
        throw std::out_of_range(std::string(name));
    }

    /// The toes of the foot that bears the weight: the lower of the two.
    [[nodiscard]] Transform& PlantedToes() const {
        Transform& left = Bone("ToesLeft");
        Transform& right = Bone("ToesRight");
        return left.Position().y < right.Position().y ? left : right;
    }

    [[nodiscard]] Animator& Animation() const { return At<Animator>(Monster); }

    /// Plays a state from its start for some seconds.
    void PlayFor(std::string_view state, float seconds) {
        Animation().Play(std::string(state));
        RunFrames();
        Pass(seconds);
    }

    /// The height of the lowest bone, which stays above the ground in every clip.
    [[nodiscard]] float Lowest() const {
        float lowest = 1e9f;
        for (const Ref<Transform>& bone : At(Monster).GetAllInChildren<Transform>())
            lowest = std::min(lowest, bone->Position().y);
        return lowest;
    }

private:
    std::string Monster;
};

}  // namespace hg

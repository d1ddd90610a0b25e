/*
 * Supplies the enums, component types and asset that scene tests share, with a fixture that
 * registers Gadget and Bell before a test loads anything. The Describe functions tie members to
 * the names used in scene data, so the JSON in a test can fill a Gadget, its nested Cogs and its
 * references. Bell adds an interface and callable operations on top of what it takes over from
 * Gadget.
 */
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Hook.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace hg {

enum class Mood { Calm, Angry };
// Each sense has a bit of its own, so Sight | Hearing is 1 | 4 = 5 and can still be written back
// as two names.
enum class Senses { None = 0, Sight = 1, Smell = 2, Hearing = 4 };

template <>
inline constexpr bool IsFlags<Senses> = true;

inline void Describe(EnumType<Mood>& type) {
    type.Value("Calm", Mood::Calm);
    type.Value("Angry", Mood::Angry);
}

inline void Describe(EnumType<Senses>& type) {
    type.Value("None", Senses::None);
    type.Value("Sight", Senses::Sight);
    type.Value("Smell", Senses::Smell);
    type.Value("Hearing", Senses::Hearing);
}

struct IRinger {
    virtual ~IRinger() = default;
    virtual void Ring(int times) = 0;
};

struct Cog {
    static void Describe(Type<Cog>& type) {
        type.Field("Teeth", &Cog::Teeth);
        type.Field("Radius", &Cog::Radius);
        type.Field("Axle", &Cog::Axle);
    }

    int Teeth = 8;
    float Radius = 1.0f;
    Ref<Transform> Axle;
};

struct Catalogue final : Asset {
    static void Describe(Type<Catalogue>& type) { type.Field("Sample", &Catalogue::Sample); }

    Ref<SceneObject> Sample;
};

/// A component with a field of every kind.
struct Gadget : Component {
    static void Describe(Type<Gadget>& type) {
        type.Field("Feeling", &Gadget::Feeling);
        type.Field("Uses", &Gadget::Uses);
        type.Field("Tint", &Gadget::Tint);
        type.Field("Ramp", &Gadget::Ramp);
        type.Field("Mask", &Gadget::Mask);
        type.Field("Main", &Gadget::Main);
        type.Field("Spares", &Gadget::Spares);
        type.Field("Friend", &Gadget::Friend);
        type.Field("Ringer", &Gadget::Ringer);
        type.Field("Source", &Gadget::Source);
        type.Field("OnTurn", &Gadget::OnTurn);
        // State, not a field: scene data that sets Rings is refused, writing with Detail::Fields
        // leaves it out, and a copied gadget starts again at 0 whatever the original had counted.
        type.State("Rings", &Gadget::Rings);
    }

    Mood Feeling = Mood::Calm;
    Senses Uses = Senses::None;
    Color Tint;
    Curve Ramp;
    LayerMask Mask;
    Cog Main;
    std::vector<Cog> Spares;
    Ref<SceneObject> Friend;
    Ref<IRinger> Ringer;
    Ref<Catalogue> Source;
    Hook<int> OnTurn;
    int Rings = 0;
};

/// The gadget is not its first base, so that addresses have to be adjusted.
struct Bell final : IRinger, Gadget {
    static void Describe(Type<Bell>& type) {
        type.Base<Gadget>();
        type.Operation("Ring", &Bell::Ring);
        type.Operation("Crack", &Bell::Crack);
    }

    void Ring(int times) override { Rings += times; }
    // Throws so that a test can see what a failing call does to the calls after it.
    void Crack() { throw std::runtime_error("cracked"); }
};

class GadgetTest : public EngineTest {
protected:
    GadgetTest() { ComponentTypes::Register<Gadget, Bell>(); }
};

}  // namespace hg

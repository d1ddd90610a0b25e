/*
 * Checks that a Ref notices when its object is gone, and that an Event keeps its order and
 * survives changes made by its own listeners. Ear records each call, so its string shows both who
 * was called and when.
 */
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <optional>

namespace hg {
namespace {

struct Ear : Tracked {
    void Hear(char sound) { Heard += sound; }
    void Twitch() { Heard += '!'; }

    std::string Heard;
};

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    std::optional<Ear> ear(std::in_place);
    const Ref<Ear> first = *ear;
    // The optional builds the second Ear in the same storage, so an address alone could not tell
    // them apart.
    ear.emplace();
    EXPECT_FALSE(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(first, Ref<Ear>(*ear));
}

TEST(Event, RemovesTheLastListenerOfTheSameOwnerAndFunction) {
    Event<char> event;
    Ear ear;
    Ear other;
    event.AddListener({&ear, &Ear::Hear});
    event.AddListener({&ear, &Ear::Twitch});
    event.AddListener({&ear, &Ear::Hear});
    event.AddListener({&other, &Ear::Hear});
    // Removing the first Hear instead would give "!a".
    event.RemoveListener({&ear, &Ear::Hear});
    event.Raise('a');
    EXPECT_EQ(ear.Heard, "a!");
    EXPECT_EQ(other.Heard, "a");
}

TEST(Event, AListenerMayChangeTheListAndDestroyOwnersAndTheEvent) {
    auto event = std::make_unique<Event<char>>();
    auto doomed = std::make_unique<Ear>();
    Ear late;
    Ear last;
    event->AddListener([&](char) {
        event->AddListener({&late, &Ear::Hear});
        doomed.reset();
        // Raise must go on to the remaining listeners after this, without calling the one just
        // added.
        event.reset();
    });
    event->AddListener({doomed.get(), [](char) { ADD_FAILURE() << "called after its owner was destroyed"; }});
    event->AddListener({&last, &Ear::Hear});
    event->Raise('a');
    EXPECT_EQ(late.Heard, "");
    EXPECT_EQ(last.Heard, "a");
}

}  // namespace
}  // namespace hg

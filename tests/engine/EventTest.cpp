/*
 * Exercises how long a listener stays attached: Subscribe hands back a Subscription, and Invoke
 * reaches the listener until that object is destroyed or reset. Counters and call lists captured
 * by reference show which listeners ran. The cases cover scope exit, changes during a raise, moves
 * and an Event destroyed first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(Event, SubscriptionEndsWithItsOwner) {
    Event<int> event;
    int total = 0;
    {
        Subscription subscription = event.Subscribe([&](int value) { total += value; });
        event.Invoke(2);
    }
    event.Invoke(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ChangesDuringARaiseTakeEffectForTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription late;
    std::optional<Subscription> second;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.reset();  // unsubscribes the second listener during the raise
        late = event.Subscribe([&] { calls.push_back("late"); });
    });
    second.emplace(event.Subscribe([&] { calls.push_back("second"); }));
    event.Invoke();
    // "second" still runs although its Subscription ended before its turn, and "late" has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // Otherwise the next raise would run first again and replace late.
    first.Reset();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(Event, MovedSubscriptionKeepsListeningAndResetUnsubscribesOnce) {
    Event<> event;
    int count = 0;
    Subscription original = event.Subscribe([&] { ++count; });
    Subscription moved = std::move(original);
    // Resetting the moved-from object must leave the listener attached.
    original.Reset();
    event.Invoke();
    EXPECT_EQ(count, 1);
    moved.Reset();
    moved.Reset();
    event.Invoke();
    EXPECT_EQ(count, 1);
}

TEST(Event, SubscriptionOutlivingTheEventIsHarmless) {
    Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
    }
    subscription.Reset();
    SUCCEED();
}

// Delayed actions and the event bus.
#include <gtest/gtest.h>

#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/TaskUtil.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

using namespace game;

namespace {
// A bare component that serves only as the owner of delayed actions, whose node can be hidden.
class Host : public fw::Component {
    FW_CLASS(TaskUtilTestHost)
};
FW_REGISTER_NAMED(Host, TaskUtilTestHost);

// Advances the engine in steps of 1/60 s. Adding 0.5 rounds to the nearest frame count, so a
// product just under a whole number loses no frame: 0.4 s gives 24 ticks.
void RunFor(fw::Engine& e, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) e.Tick(1 / 60.f);
}
}  // namespace

// Hiding the host cancels its delay rather than pausing it. Node b is hidden at 0.4 s and shown
// again at about 0.45 s, before the action is due at 0.5 s, yet the action never runs.
TEST(TaskUtil, DelayRunsOnceAtItsTimeAndNeverWhenTheHostIsHiddenFirst) {
    fw::Engine e;
    auto* a = e.CreateNode("a")->AddComponent<Host>();
    auto* b = e.CreateNode("b")->AddComponent<Host>();
    int ranA = 0, ranB = 0;
    TaskUtil::Delay(a, [&] { ranA++; }, 0.5f);
    TaskUtil::Delay(b, [&] { ranB++; }, 0.5f);
    TaskUtil::Delay(a, nullptr, 0.1f);  // a null action completes without effect
    RunFor(e, 0.4f);
    b->node()->SetActive(false);
    RunFor(e, 0.05f);
    b->node()->SetActive(true);
    RunFor(e, 1.f);
    EXPECT_EQ(ranA, 1);
    EXPECT_EQ(ranB, 0);
}

// The same handler may be added twice. From h, g, h the removal drops the last h, so the dispatch
// records 1, 2; dropping the first would record 2, 1.
TEST(EventDispacher, ListenersRunInOrderAndRemoveTakesTheLastOccurrence) {
    std::vector<int> seen;
    EventDispacher<>::Handler h = [&] { seen.push_back(1); };
    EventDispacher<>::Handler g = [&] { seen.push_back(2); };
    EventDispacher<>::Dispatch("none");  // no entry: nothing happens
    EventDispacher<>::AddListener(EventName::On_Coin_Changed, h);
    EventDispacher<>::AddListener(EventName::On_Coin_Changed, g);
    EventDispacher<>::AddListener(EventName::On_Coin_Changed, h);
    EventDispacher<>::RemoveListener(EventName::On_Coin_Changed, h);
    EventDispacher<>::Dispatch(EventName::On_Coin_Changed);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // The table is static and outlives the test, while these handlers write to a local vector, so
    // both are taken out before the end.
    EventDispacher<>::RemoveListener(EventName::On_Coin_Changed, h);
    EventDispacher<>::RemoveListener(EventName::On_Coin_Changed, g);
    EXPECT_EQ(EventDispacher<>::ListenerCount(EventName::On_Coin_Changed), 0u);
    seen.clear();
    EventDispacher<>::Dispatch(EventName::On_Coin_Changed);
    EXPECT_TRUE(seen.empty());
}

// The event name alone does not select the listeners; the argument type does too. The first text
// dispatch finds no listener in its own table and leaves the int one alone, so the sum is just the
// 3.
TEST(EventDispacher, EachArgumentTypeHasItsOwnTable) {
    int ints = 0, strings = 0;
    EventDispacher<int>::AddListener(EventName::On_Hint_Changed, [&](int v) { ints += v; });
    EventDispacher<std::string>::Dispatch(EventName::On_Hint_Changed, "x");
    EventDispacher<int>::Dispatch(EventName::On_Hint_Changed, 3);
    EventDispacher<std::string>::AddListener(EventName::On_Hint_Changed, [&](std::string) { strings++; });
    EventDispacher<std::string>::Dispatch(EventName::On_Hint_Changed, "x");
    EXPECT_EQ(ints, 3);
    EXPECT_EQ(strings, 1);
}

// A listener added during a dispatch waits for the next one, so the count is still 0 after the
// first. The second dispatch adds another copy, which also waits, and the count is 1 rather than
// 2.
TEST(EventDispacher, ChangesMadeByAHandlerApplyFromTheNextDispatch) {
    int late = 0;
    EventDispacher<>::Handler lateHandler = [&] { late++; };
    EventDispacher<>::Handler adder = [&] { EventDispacher<>::AddListener("grow", lateHandler); };
    EventDispacher<>::AddListener("grow", adder);
    EventDispacher<>::Dispatch("grow");
    EXPECT_EQ(late, 0);
    EventDispacher<>::Dispatch("grow");
    EXPECT_EQ(late, 1);
}

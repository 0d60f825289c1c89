/*
 * Exercises two ways of passing events. A channel is a shared object that calls its listeners at
 * once, inside fire(), and they read the values straight from it. A bus belongs to whoever creates
 * it and holds messages back until onUpdate(). The helper listeners record what reaches them and
 * can run a reaction in the middle of a delivery.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "framework/callback/Callback.h"
#include "framework/message/MessageBus.h"

namespace frw {
namespace {

using Channel = callback::manager;
using testing::ElementsAre;

// Joins the tap channel as soon as it is built. The channel outlives each test, so a destroyed
// listener must not stay in its list.
struct Ear : callback::listener {
    explicit Ear(std::function<void()> react) : react(std::move(react)) { Channel::TouchTap()->addListener(this); }
    void onCallback(Channel*) override { react(); }
    std::function<void()> react;
};

TEST(Channels, EachKindHasItsOwn) {
#define CHANNEL_OF(name) Channel::name(),
    // The set merges equal pointers, so two names sharing one channel would make the count fall
    // short.
    const std::set<Channel*> channels{FRW_CALLBACK_CHANNELS(CHANNEL_OF)};
    EXPECT_EQ(channels.size(), 85u);
}

TEST(Channels, ListenersHearOnceInOrderAndTheValuesGoAfterwards) {
    Channel* tap = Channel::TouchTap();
    std::vector<float> heard;
    Ear gone([&] { heard.push_back(-1); });
    Ear first([&] { heard.push_back(tap->floats.at(0)); });
    Ear second([&] { heard.push_back(tap->floats.at(1)); });
    // A second registration must not lead to a second call, otherwise 3 would be heard twice.
    tap->addListener(&first);
    tap->addListener(nullptr);
    tap->removeListener(&gone);

    tap->floats = {3, 4};
    tap->texts = {"tag"};
    tap->fire();
    EXPECT_THAT(heard, ElementsAre(3, 4));
    EXPECT_TRUE(tap->floats.empty() && tap->texts.empty());
}

TEST(Channels, AListenerDestroyedDuringADispatchIsNotCalled) {
    std::unique_ptr<Ear> victim;
    // Registered before the victim, so it runs first and destroys a listener that the running
    // dispatch has yet to reach.
    const Ear destroyer([&] { victim.reset(); });
    victim = std::make_unique<Ear>([] { FAIL(); });
    Channel::TouchTap()->fire();
    EXPECT_THAT(Channel::TouchTap()->listeners, ElementsAre(&destroyer));
}

struct Inbox : message::listener {
    void onMessage(unsigned id, message::parameters* params) override {
        ids.push_back(id);
        // Copies the parameters without a null check, so the bus has to pass an object even for
        // messages sent without any.
        last = *params;
        if (react) react(id);
    }
    std::vector<unsigned> ids;
    message::parameters last;
    std::function<void(unsigned)> react;
};

TEST(MessageBus, DeliversLaterInOrderWithRepliesAfterTheBatch) {
    message::manager bus;
    Inbox inbox;
    // Nobody holds the name yet, so this message is lost and 9 never turns up below.
    bus.sendMessage("A", 9);
    bus.registerListener("A", &inbox);
    inbox.react = [&](unsigned id) {
        // The reply is sent during delivery. It queues behind 2 and 3 but still arrives within the
        // same update.
        if (id == 1) bus.sendMessage("A", 4);
    };
    for (const unsigned id : {1, 2, 3}) bus.sendMessage("A", id);
    EXPECT_TRUE(inbox.ids.empty());
    bus.onUpdate(0);
    EXPECT_THAT(inbox.ids, ElementsAre(1, 2, 3, 4));
}

TEST(MessageBus, CarriesACopyOfTheParameters) {
    message::manager bus;
    Inbox inbox;
    bus.registerListener("A", &inbox);
    message::parameters params;
    bus.sendMessage("A", 1, &(params << 3 << "cheese" << true << 0.5f));
    params << 4;
    bus.onUpdate(0);
    EXPECT_THAT(inbox.last.ints, ElementsAre(3));
    EXPECT_THAT(inbox.last.texts, ElementsAre("cheese"));
    EXPECT_THAT(inbox.last.bools, ElementsAre(true));
}

TEST(MessageBus, NamesStayWithTheirFirstListenerAndGoOneAtATime) {
    message::manager bus;
    Inbox owner, latecomer;
    bus.registerListener("B", &owner);
    bus.registerListener("A", &owner);
    bus.registerListener("B", &latecomer);
    // Gives up one name only: "A" goes, while "B" still delivers 2.
    bus.unRegisterListener(&owner);
    bus.sendMessage("A", 1);
    bus.sendMessage("B", 2);
    bus.onUpdate(0);

    bus.sendMessage("B", 3);
    // The message waiting for "B" is dropped along with the name, and the latecomer does not
    // inherit it.
    bus.unRegisterListener("B");
    bus.onUpdate(0);
    EXPECT_THAT(owner.ids, ElementsAre(2));
    EXPECT_TRUE(latecomer.ids.empty());
}

}  // namespace
}  // namespace frw

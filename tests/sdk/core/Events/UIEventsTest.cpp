/*
 * Checks that showing and closing a pop-up raise separate events: both handlers write to one
 * vector, so a crossed send would change the list.
 */
#include "sdk/core/Events/UIEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZRCore::Events {
namespace {

TEST(UIEventsTest, EachSendRaisesItsOwnEventWithTheActiveCount) {
    UIEvents::SendPopUpShownEvent(1);  // nobody listens yet: nothing happens

    std::vector<std::string> heard;
    const Subscription shown =
        UIEvents::PopUpShown().Subscribe([&heard](int count) { heard.push_back("shown " + std::to_string(count)); });
    const Subscription closed =
        UIEvents::PopUpClosed().Subscribe([&heard](int count) { heard.push_back("closed " + std::to_string(count)); });

    // The two counts differ, so a stale or swapped value would show in the text.
    UIEvents::SendPopUpShownEvent(2);
    UIEvents::SendPopUpClosedEvent(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown 2", "closed 1"}));
}

}  // namespace
}  // namespace ZRCore::Events

// The local-notification facility's stand-in: channels, scheduling, cancelling, and the permission
// request that answers the host's choice some frames later.

#include <chrono>

#include <gtest/gtest.h>

#include "platform/android/Activity.h"
#include "platform/android/PushNotificationManager.h"
#include "platform/vendors/notifications/LocalNotifications.h"
#include "platform/vendors/notifications/PermissionRequest.h"
#include "tests/support/EngineTest.h"

namespace vendors::notifications {
namespace {

using platform::android::Activity;
using platform::android::PushNotificationManager;

class LocalNotificationsTest : public zrtest::EngineTest {};

TEST_F(LocalNotificationsTest, NotificationsNeedARegisteredChannelAndAreCancelledTogether) {
    const Notification notification{"Title", "Text", "small", "large", std::chrono::system_clock::now(), "data"};
    // Without its channel a notification is refused with -1 and takes no id, so the first accepted
    // one below still gets 1.
    EXPECT_EQ(LocalNotifications::SendNotification(notification, "main"), -1);
    EXPECT_TRUE(m_log.Contains("no channel 'main' is registered"));

    LocalNotifications::RegisterNotificationChannel({"main", "Main", "First", Importance::Low});
    // Registering an id again replaces the channel instead of adding a second: the count stays 1
    // and the description is the newer one.
    LocalNotifications::RegisterNotificationChannel({"main", "Main", "Second", Importance::Default});
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].description, "Second");

    EXPECT_EQ(LocalNotifications::SendNotification(notification, "main"), 1);
    EXPECT_EQ(LocalNotifications::SendNotification(notification, "main"), 2);
    // Index 1 is the second notification sent, so the list keeps the order of sending.
    EXPECT_EQ(LocalNotifications::ScheduledNotifications()[1],
              (LocalNotifications::Scheduled{2, "main", notification}));

    LocalNotifications::CancelAllNotifications();
    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
    EXPECT_EQ(LocalNotifications::SendNotification(notification, "main"), 3);  // ids are never reused
}

// A request takes the scripted answer when it is constructed. That is why three requests made in
// one frame can end differently although SetAnswer changes the script between them.
TEST_F(LocalNotificationsTest, APermissionRequestAnswersAfterItsDelayAndSetsTheDevicePermission) {
    PermissionRequest::SetAnswerDelayFrames(2);
    const PermissionRequest allowed;
    PermissionRequest::SetAnswer(PermissionStatus::Denied);
    const PermissionRequest denied;
    // Used as an answer, RequestPending means that the user does not respond, so the request stays
    // pending however many frames run.
    PermissionRequest::SetAnswer(PermissionStatus::RequestPending);
    const PermissionRequest unanswered;
    EXPECT_EQ(PermissionRequest::RequestCount(), 3);

    // A delay of 2 is still pending after two frames and answered in the third.
    RunFrames(2);
    EXPECT_EQ(allowed.Status(), PermissionStatus::RequestPending);
    RunFrames(1);
    EXPECT_EQ(allowed.Status(), PermissionStatus::Allowed);
    EXPECT_EQ(denied.Status(), PermissionStatus::Denied);
    // Both answers fall in the same frame, in the order of the requests, so the denial overwrites
    // the permission that was just granted.
    EXPECT_FALSE(PushNotificationManager::HasNotificationPermission(Activity::current()));  // the last answer
    RunFrames(10);
    EXPECT_EQ(unanswered.Status(), PermissionStatus::RequestPending);

    PermissionRequest::SetAnswerDelayFrames(-1);
    EXPECT_TRUE(m_log.Contains("an answer delay of -1 frames is impossible"));
}

}  // namespace
}  // namespace vendors::notifications

// The engine's HTTP facility: completion arrives on the main thread, inside a later frame.

#include "platform/engine/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"

namespace {
using namespace engine;

class HttpTest : public zrtest::EngineTest {};

TEST_F(HttpTest, CompletionRunsInALaterFrameOnTheMainThread) {
    zrtest::LocalHttpServer server;
    server.routes().Get("/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("pong", "text/plain");
    });
    ASSERT_TRUE(server.Start());

    // -1 means not completed yet; the loop below polls it, and the final check fails if it never
    // changes.
    int completedInFrame = -1;
    bool onMainThread = false;
    std::string body;
    platform::HttpRequest request;
    request.url = server.Url("/ping");
    // The callback writes to this test's locals by reference, so the test has to keep running
    // frames until it has fired.
    Http::Send(request, [&](const platform::HttpResponse& response) {
        completedInFrame = Time::frameCount();
        onMainThread = MainThread::IsMainThread();
        body = response.Text();
    });
    EXPECT_EQ(completedInFrame, -1);  // never inside Send
    // Completion needs both real time for the server and frames to be delivered in, hence a frame
    // and a sleep per turn. After 500 turns, at least one second, the wait gives up.
    for (int frame = 0; frame < 500 && completedInFrame < 0; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(completedInFrame, 0);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(body, "pong");
    EXPECT_EQ(Http::PendingCount(), 0u);
}

}  // namespace

/*
 * Runs the HTTP client against a real server on the loopback, with one route for each behaviour
 * under test: echoing, failing, stalling, pausing halfway and sending a large body. Requests go
 * out through Send, and their handlers run later, inside Poll, on the test's own thread. The
 * server's handlers run on other threads, so the flags and the record of requests they share with
 * the test are guarded by one mutex. Two routes block on a condition variable until a test or the
 * teardown releases them, and the teardown must do so before the server is stopped.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "tests/support/LocalHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A port on 127.0.0.1 that nothing listens on: bound once, then released.
std::uint16_t ClosedPort() {
    // The port in the zeroed address is 0, which makes bind pick a free one; getsockname then
    // reads back which it was. The socket never listens, so a later connection to that port is
    // refused rather than left waiting. Any failure yields 0, which the caller has to check for.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

// Polls like a frame loop until done() holds; bounded, so a broken client fails instead of hanging.
bool PollUntil(HttpClient& client, const std::function<bool()>& done) {
    // At most 1000 rounds of 10 ms, so about ten seconds of sleeping. The condition is tested
    // before each Poll: if it holds already, the client is not polled at all.
    for (int frame = 0; frame < 1000 && !done(); ++frame) {
        client.Poll();
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

// The server's view of one request, copied out because the request object belongs to the handler's
// call. orderValues holds the values of the repeated X-Order header as they arrived.
struct ReceivedRequest {
    std::string method;
    std::string body;
    std::vector<std::string> orderValues;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The request is recorded before the answer is filled in, so a client that has its
        // response can rely on the record being there. The lock covers only the recording.
        const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(m_mutex);
                ReceivedRequest& received = m_received.emplace_back();
                received.method = request.method;
                received.body = request.body;
                // A header name may occur several times, and equal_range visits every value of it
                // where a plain lookup would give one.
                const auto [first, last] = request.headers.equal_range("X-Order");
                for (auto header = first; header != last; ++header) received.orderValues.push_back(header->second);
            }
            response.set_header("X-Reply", "yes");
            response.set_content("echo:" + request.method + ":" + request.body, "application/octet-stream");
        };
        auto& routes = m_server.routes();
        routes.Get("/echo", echo);
        routes.Post("/echo", echo);
        routes.Put("/echo", echo);
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        // Answers only when the test ends, well past any client time limit, without slowing the teardown.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            // The predicate keeps a spurious wakeup, or the one meant for /halves, from answering
            // early. The ten seconds only bound the wait should the teardown never come.
            m_releaseSlow.wait_for(lock, 10s, [this] { return m_tearingDown; });
            response.set_content("too late", "text/plain");
        });
        // Sends half of its announced body, then the rest once the test says so.
        routes.Get("/halves", [this](const httplib::Request&, httplib::Response& response) {
            // The length of 8 is announced up front, and the provider is called again with the
            // offset reached so far: at offset 0 it sends "abcd" at once, at offset 4 it waits and
            // then sends "efgh".
            response.set_content_provider(
                8, "application/octet-stream", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset > 0) {
                        std::unique_lock lock(m_mutex);
                        // Shares the condition variable with /slow, but also wakes for
                        // m_secondHalf; m_tearingDown lets a test that failed before sending the
                        // second half still end quickly.
                        m_releaseSlow.wait_for(lock, 10s, [this] { return m_secondHalf || m_tearingDown; });
                    }
                    return sink.write(offset == 0 ? "abcd" : "efgh", 4);
                });
        });
        // A body of BIG_BODY_BYTES, announced, or sent in chunks without a length.
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(BIG_BODY_BYTES, 'x'), "application/octet-stream");
        });
        routes.Get("/big-unannounced", [](const httplib::Request&, httplib::Response& response) {
            // Each call sends 1024 bytes, so 64 chunks reach offset 65536, and the next call ends
            // the body. The client learns the size only by counting what arrives.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](std::size_t offset, httplib::DataSink& sink) {
                                                      if (offset >= BIG_BODY_BYTES) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      return sink.write(std::string(1024, 'x').data(), 1024);
                                                  });
        });
        ASSERT_TRUE(m_server.Start());
    }

    static constexpr std::size_t BIG_BODY_BYTES = 64 * 1024;

    // The flag is set under the mutex so that a handler between testing its predicate and going to
    // sleep cannot miss the notification.
    void SendSecondHalf() {
        {
            std::lock_guard lock(m_mutex);
            m_secondHalf = true;
        }
        m_releaseSlow.notify_all();
    }

    // Runs before the fixture's members are destroyed, so blocked handlers are let go before the
    // server's destructor runs.
    void TearDown() override {
        {
            std::lock_guard lock(m_mutex);
            m_tearingDown = true;
        }
        m_releaseSlow.notify_all();
    }

    [[nodiscard]] std::string Url(std::string_view path) const { return m_server.Url(path); }

    // Returns a copy made under the lock, which the test can read while server threads go on
    // recording.
    [[nodiscard]] std::vector<ReceivedRequest> Received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    HttpClient m_client;
    std::mutex m_mutex;
    std::condition_variable m_releaseSlow;
    bool m_tearingDown = false;
    bool m_secondHalf = false;
    std::vector<ReceivedRequest> m_received;
    zrtest::LocalHttpServer m_server;  // last: stopped first, after the slow route is released
};

// Covers the whole path of a successful request for each method, checking both what the client got
// and what the server saw.
TEST_F(HttpClientTest, EachMethodDeliversStatusBodyAndHeadersInALaterPoll) {
    struct Case {
        HttpMethod method;
        const char* methodName;
        std::string expectedBody;  // a GET sends none
    };
    // The length is given because of the zero byte in the middle: 3 + 1 + 4 = 8. Built from the
    // literal alone, the string would end after "pay", and a body cut at a zero would go
    // unnoticed.
    const std::string payload("pay\0load", 8);
    const Case cases[] = {
        {HttpMethod::Get, "GET", ""}, {HttpMethod::Post, "POST", payload}, {HttpMethod::Put, "PUT", payload}};

    for (const Case& test : cases) {
        SCOPED_TRACE(test.methodName);
        // Each case expects exactly one recorded request, so those of the case before are dropped.
        m_received.clear();
        HttpRequest request;
        request.method = test.method;
        request.url = Url("/echo");
        // The two X-Order headers are kept apart by another one, to show that a repeated name is
        // neither merged nor overwritten and that its values stay in order.
        request.headers = {{"X-Order", "first"}, {"X-Other", "between"}, {"X-Order", "second"}};
        // The body is set for GET too; the empty expectedBody of that case shows that it is not
        // sent.
        request.body = Bytes(payload);
        request.timeoutSeconds = 10;

        std::optional<HttpResponse> response;
        const HttpRequestId id =
            m_client.Send(request, [&response](const HttpResponse& received) { response = received; });
        ASSERT_NE(id, INVALID_HTTP_REQUEST_ID);
        EXPECT_FALSE(response.has_value()) << "completion ran inside Send";
        EXPECT_EQ(m_client.PendingCount(), 1u);

        // Has to be an ASSERT: the checks below dereference the optional.
        ASSERT_TRUE(PollUntil(m_client, [&response] { return response.has_value(); }));
        EXPECT_EQ(m_client.PendingCount(), 0u);
        EXPECT_EQ(response->error, HttpErrorKind::None) << response->errorMessage;
        EXPECT_EQ(response->statusCode, 200);
        EXPECT_EQ(response->Text(), "echo:" + std::string(test.methodName) + ":" + test.expectedBody);
        EXPECT_NE(std::find(response->headers.begin(), response->headers.end(),
                            std::pair<std::string, std::string>("X-Reply", "yes")),
                  response->headers.end());

        const auto received = Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, test.methodName);
        EXPECT_EQ(received[0].body, test.expectedBody);
        EXPECT_EQ(received[0].orderValues, (std::vector<std::string>{"first", "second"}));
    }
}

// Sent together, so the slowest case bounds the test's length.
TEST_F(HttpClientTest, FailuresAreToldApartByKind) {
    // One request and the outcome it must have. maxResponseBytes comes last with a default, so
    // only the size cases need to name it.
    struct Case {
        std::string url;
        HttpErrorKind kind;
        int statusCode;
        std::string body;
        std::size_t maxResponseBytes = HttpRequest::DEFAULT_MAX_RESPONSE_BYTES;
    };
    const std::uint16_t closedPort = ClosedPort();
    ASSERT_NE(closedPort, 0);
    // The limit is inclusive: a body of 65536 bytes is refused at a limit of 65535 and accepted at
    // 65536. A refused body still reports the status 200 that came before it, but none of its
    // bytes, whereas a 404 keeps its body.
    const Case cases[] = {
        {Url("/missing"), HttpErrorKind::Protocol, 404, "no such page"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", HttpErrorKind::Connection, 0, ""},
        {Url("/slow"), HttpErrorKind::Timeout, 0, ""},
        {Url("/big"), HttpErrorKind::TooLarge, 200, "", BIG_BODY_BYTES - 1},
        {Url("/big-unannounced"), HttpErrorKind::TooLarge, 200, "", BIG_BODY_BYTES - 1},
        {Url("/big"), HttpErrorKind::None, 200, std::string(BIG_BODY_BYTES, 'x'), BIG_BODY_BYTES},
    };

    // Sized before anything is sent, since each handler writes to its own slot by index and
    // responses may come in any order.
    std::vector<std::optional<HttpResponse>> responses(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        HttpRequest request;
        request.url = cases[i].url;
        // Far below the ten seconds /slow may hold its answer, and below the limit of PollUntil,
        // so the client's own timeout is what ends that request.
        request.timeoutSeconds = 1;
        request.maxResponseBytes = cases[i].maxResponseBytes;
        ASSERT_NE(m_client.Send(request, [&responses, i](const HttpResponse& response) { responses[i] = response; }),
                  INVALID_HTTP_REQUEST_ID);
    }
    ASSERT_TRUE(PollUntil(m_client, [this] { return m_client.PendingCount() == 0; }));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(responses[i].has_value());
        EXPECT_EQ(responses[i]->error, cases[i].kind) << responses[i]->errorMessage;
        // A message is present exactly when there is an error, which includes the 404.
        EXPECT_EQ(responses[i]->errorMessage.empty(), cases[i].kind == HttpErrorKind::None);
        EXPECT_EQ(responses[i]->statusCode, cases[i].statusCode);
        EXPECT_EQ(responses[i]->Text(), cases[i].body);
    }
}

// An exception from a handler leaves through Poll, yet its request no longer counts as pending and
// the other request still completes once.
TEST_F(HttpClientTest, AThrowingHandlerReachesThePollerAndLeavesTheClientWorking) {
    HttpRequest request;
    request.url = Url("/echo");
    int calmCalls = 0;
    ASSERT_NE(m_client.Send(request, [](const HttpResponse&) { throw std::runtime_error("handler fault"); }),
              INVALID_HTTP_REQUEST_ID);
    ASSERT_NE(m_client.Send(request, [&calmCalls](const HttpResponse&) { ++calmCalls; }), INVALID_HTTP_REQUEST_ID);

    int thrown = 0;
    // PollUntil would let the exception escape and end the test, so this loop catches it around
    // each Poll and counts it.
    for (int frame = 0; frame < 1000 && m_client.PendingCount() > 0; ++frame) {
        try {
            m_client.Poll();
        } catch (const std::runtime_error&) {
            ++thrown;
        }
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(m_client.PendingCount(), 0u);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(calmCalls, 1);

    std::optional<HttpResponse> after;
    // A fresh request after the fault shows that the client is still usable.
    ASSERT_NE(m_client.Send(request, [&after](const HttpResponse& response) { after = response; }),
              INVALID_HTTP_REQUEST_ID);
    ASSERT_TRUE(PollUntil(m_client, [&after] { return after.has_value(); }));
    EXPECT_EQ(after->statusCode, 200);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCompletes) {
    HttpRequest request;
    request.url = Url("/echo");
    bool completed = false;
    const HttpRequestId cancelled = m_client.Send(request, [&completed](const HttpResponse&) { completed = true; });
    std::optional<HttpResponse> other;
    ASSERT_NE(m_client.Send(request, [&other](const HttpResponse& response) { other = response; }),
              INVALID_HTTP_REQUEST_ID);

    // Both requests are cancelled or counted before the first Poll, so no handler can have run
    // yet. A second cancel and the invalid id find nothing to cancel and answer false.
    EXPECT_TRUE(m_client.Cancel(cancelled));
    EXPECT_FALSE(m_client.Cancel(cancelled));
    EXPECT_FALSE(m_client.Cancel(INVALID_HTTP_REQUEST_ID));
    EXPECT_EQ(m_client.PendingCount(), 1u);
    // Waiting for the other request to the same route gives the cancelled one a fair chance to
    // complete wrongly.
    ASSERT_TRUE(PollUntil(m_client, [&other] { return other.has_value(); }));
    EXPECT_FALSE(completed);
}

TEST_F(HttpClientTest, DownloadProgressIsTheShareOfTheAnnouncedBodyReceived) {
    HttpRequest request;
    request.url = Url("/halves");
    std::optional<HttpResponse> response;
    const HttpRequestId id = m_client.Send(request, [&response](const HttpResponse& answer) { response = answer; });
    EXPECT_EQ(m_client.DownloadProgress(id), 0.0f);
    // The server holds back the second half until told, so the progress rests at 4 of 8 bytes,
    // 0.5, however slowly the test polls.
    ASSERT_TRUE(PollUntil(m_client, [this, id] { return m_client.DownloadProgress(id) > 0.0f; }));
    EXPECT_FLOAT_EQ(m_client.DownloadProgress(id), 0.5f);

    SendSecondHalf();
    ASSERT_TRUE(PollUntil(m_client, [&response] { return response.has_value(); }));
    EXPECT_EQ(response->body, Bytes("abcdefgh"));
    EXPECT_EQ(m_client.DownloadProgress(id), 0.0f);  // no longer pending
    EXPECT_EQ(m_client.DownloadProgress(INVALID_HTTP_REQUEST_ID), 0.0f);
}

TEST_F(HttpClientTest, ARequestThatCannotBeSentIsRefusedAndLogged) {
    std::vector<std::string> errors;
    const auto capture =
        engine::Debug::MessageReceived().Subscribe([&errors](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Error) errors.push_back(line);
        });
    const auto valid = [this] {
        HttpRequest request;
        request.url = Url("/echo");
        return request;
    };
    // Four copies of a request that would be accepted, each spoiled in one field, so a refusal can
    // only come from that field. In the last, the line break in the value would begin a header
    // line of its own.
    std::vector<HttpRequest> invalid(4, valid());
    invalid[0].url.clear();
    invalid[1].timeoutSeconds = -1;
    invalid[2].headers = {{"Bad:Name", "x"}};
    invalid[3].headers = {{"X-Injected", "a\r\nHost: elsewhere"}};

    for (const HttpRequest& request : invalid) {
        errors.clear();
        // The handler fails the test if it is ever run, be it inside Send or in the Poll at the
        // end.
        EXPECT_EQ(m_client.Send(request, [](const HttpResponse&) { FAIL() << "a refused request completed"; }),
                  INVALID_HTTP_REQUEST_ID);
        EXPECT_EQ(errors.size(), 1u) << request.url;
    }
    EXPECT_EQ(m_client.PendingCount(), 0u);
    m_client.Poll();
}

}  // namespace
}  // namespace platform

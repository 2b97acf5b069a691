/*
 * Records what is posted to a local server and cuts each batch body into its JSON objects. The
 * handler runs on a server thread while the test reads from its own, so one mutex guards the
 * status, the count and both lists. Getters return copies, which stay valid while more posts
 * arrive.
 */
#pragma once
// An analytics collection endpoint on 127.0.0.1: POST /collect answers the status the test sets
// and, when it answers 200, keeps every event of the batch, in order.

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LocalHttpServer.h"

namespace zrtest {

// The JSON objects written one after another in a batch body.
inline std::vector<nlohmann::json> SplitBatch(const std::string& body) {
    std::vector<nlohmann::json> objects;
    // Braces count only outside quoted text. In {"a":"}"}{"b":{}} the quoted brace is ignored and
    // the inner pair takes the depth to 2 and back to 1, so two objects come out.
    int depth = 0;
    bool inText = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inText) {
            // Skips the escaped character, so that \" does not end the text.
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{') {
            if (depth++ == 0) start = i;
        } else if (c == '}' && --depth == 0) {
            objects.push_back(nlohmann::json::parse(body.substr(start, i - start + 1)));
        }
    }
    return objects;
}

class CollectingServer {
public:
    bool Start() {
        // The route is added before the server starts listening, so no early request can miss it.
        m_server.routes().Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            ++m_posts;
            response.status = m_status;
            // A refused batch counts as a post but leaves no body or events, so one sent again
            // later is kept once.
            if (m_status != 200) return;
            m_bodies.push_back(request.body);
            for (nlohmann::json& event : SplitBatch(request.body)) m_events.push_back(std::move(event));
        });
        return m_server.Start();
    }
    [[nodiscard]] std::string Url(std::string_view path) const { return m_server.Url(path); }
    void SetStatus(int status) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
    }
    [[nodiscard]] int Posts() const {
        const std::lock_guard lock(m_mutex);
        return m_posts;
    }
    [[nodiscard]] std::vector<std::string> Bodies() const {
        const std::lock_guard lock(m_mutex);
        return m_bodies;
    }
    [[nodiscard]] std::vector<nlohmann::json> Events() const {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    LocalHttpServer m_server;
    mutable std::mutex m_mutex;
    int m_status = 200;
    int m_posts = 0;
    std::vector<std::string> m_bodies;
    std::vector<nlohmann::json> m_events;
};

}  // namespace zrtest

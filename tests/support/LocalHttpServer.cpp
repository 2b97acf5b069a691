#include "tests/support/LocalHttpServer.h"

#include <chrono>

namespace zrtest {

LocalHttpServer::LocalHttpServer() {
    // One request per connection, so that stopping need not wait out an idle kept-alive one.
    m_server.set_keep_alive_max_count(1);
}

LocalHttpServer::~LocalHttpServer() {
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
}

bool LocalHttpServer::Start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) return false;
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // stop() does nothing to a server that is not running yet, which would leave the join hanging.
    for (int wait = 0; wait < 1000 && !m_server.is_running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_server.is_running();
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

}  // namespace zrtest

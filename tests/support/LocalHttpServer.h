#pragma once
// A real HTTP server on 127.0.0.1 for tests of everything that sends requests. Add routes with
// routes(), then Start(); the destructor stops the server and joins its thread.

#include <httplib.h>

#include <string>
#include <string_view>
#include <thread>

namespace zrtest {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] httplib::Server& routes() noexcept { return m_server; }
    // Listens on a free port and returns once the server answers; false when it could not.
    bool Start();
    [[nodiscard]] int port() const noexcept { return m_port; }
    [[nodiscard]] std::string Url(std::string_view path) const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace zrtest

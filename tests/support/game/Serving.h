#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace tuppo {

/// Runs a test's own web server on a free loopback port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : server(server),
          // A connection that is kept alive would hold up the end.
          port(server.set_keep_alive_max_count(1).bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Serving() { server.stop(); }

    std::string Url(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}", scheme, port); }

private:
    httplib::Server& server;
    const int port;
    std::jthread thread;
};

}  // namespace tuppo

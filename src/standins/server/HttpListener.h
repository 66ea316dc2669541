#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "standins/server/Exchange.h"

namespace tuppo::standins {

/// HTTP on a loopback port, with one sleeping thread for each open connection.
///
/// cpp-httplib speaks the protocol but does not run the connections: its own loop polls an idle one a
/// hundred times a second and sits out the keep-alive time before it stops.
class HttpListener {
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    HttpListener();
    /// Closes every connection and waits for the handlers that are running.
    ~HttpListener();

    /// Takes `port`, or any free one for 0. Returns the port, or 0 when it cannot be had.
    int Bind(int port);
    /// Starts to answer on the bound port. `handler` runs on the connections' threads.
    void Start(Handler handler);

private:
    class Protocol;

    struct Connection {
        int socket = -1;
        std::atomic<bool> finished = false;
        std::thread thread;
    };

    void AcceptConnections();
    static void Close(Connection& connection);

    std::unique_ptr<Protocol> protocol;
    std::atomic<bool> stopping = false;
    std::list<Connection> connections;
    std::thread acceptor;
};

}  // namespace tuppo::standins

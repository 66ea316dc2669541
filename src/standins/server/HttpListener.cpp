/*
 * Serves HTTP by blocking threads: one accepts connections, and each connection has its own, on
 * which cpp-httplib parses the requests and calls the handler. The calls must come in order: the
 * constructor sets the options, Bind creates the socket, Start registers the handler and launches
 * the acceptor. The connection list has no lock, because only the acceptor touches it until the
 * destructor has joined that thread.
 */
#include "standins/server/HttpListener.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tuppo::standins {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxConnections = 256;
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr time_t kIdleSeconds = 120;
constexpr time_t kWriteSeconds = 10;
constexpr std::chrono::milliseconds kAcceptRetry{10};

}  // namespace

// Derives from the library's server to reach its protected listening socket and request parser.
// The socket is negative until a bind succeeds.
class HttpListener::Protocol : public httplib::Server {
public:
    int ListeningSocket() const { return svr_sock_; }

    /// Answers requests until the connection ends.
    void Converse(int socket) {
        // Compressing a reply costs more than sending it over loopback.
        const auto keepPlain = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        httplib::detail::process_client_socket(socket, kIdleSeconds, 0, kWriteSeconds, 0, [&](auto& stream) {
            bool closed = false;
            // Waiting for the next request is a blocking read that gives up after kIdleSeconds.
            // The loop ends when that read fails or when a request sets closed.
            while (!closed && process_request(stream, false, closed, keepPlain)) {
            }
            return true;
        });
    }
};

// These settings must precede Bind, since the library applies the socket options when it creates
// the socket.
HttpListener::HttpListener() : protocol(std::make_unique<Protocol>()) {
    protocol->set_tcp_nodelay(true);
    protocol->set_payload_max_length(kMaxBodyBytes);
    protocol->set_keep_alive_timeout(kIdleSeconds);
    // The default, SO_REUSEPORT, would let two servers share one port and split the requests.
    protocol->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

// The flag is set before the shutdown that wakes the blocked accept, so the acceptor sees it and
// leaves. It must be joined before the list is walked, as it may still be adding a connection. The
// listening socket is closed last, when no thread uses its number.
HttpListener::~HttpListener() {
    const int socket = protocol->ListeningSocket();
    if (socket < 0) return;
    stopping = true;
    shutdown(socket, SHUT_RDWR);
    if (acceptor.joinable()) acceptor.join();
    for (Connection& connection : connections) Close(connection);
    close(socket);
}

int HttpListener::Bind(int port) {
    // The library reports a failure as -1, which becomes the 0 that callers expect.
    if (port == 0) return std::max(0, protocol->bind_to_any_port(kLoopback));
    return protocol->bind_to_port(kLoopback, port) ? port : 0;
}

void HttpListener::Start(Handler handler) {
    const auto answer = [handler = std::move(handler)](const httplib::Request& request,
                                                       httplib::Response& response) {
        const ServerReply reply = handler({request.method, request.path, request.body});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    protocol->Get(".*", answer).Post(".*", answer);
    // The library's backlog of 5 would make the burst at the game's start wait a second for a retry.
    ::listen(protocol->ListeningSocket(), SOMAXCONN);
    acceptor = std::thread(&HttpListener::AcceptConnections, this);
}

void HttpListener::AcceptConnections() {
    while (!stopping) {
        const int socket = accept4(protocol->ListeningSocket(), nullptr, nullptr, SOCK_CLOEXEC);
        // Ended connections are collected only when accept returns, so one may keep its thread and
        // descriptor until the next client comes. Doing it before the limit is tested frees their
        // places first.
        connections.remove_if([](Connection& connection) {
            if (!connection.finished) return false;
            Close(connection);
            return true;
        });
        if (socket < 0) {
            // The pause keeps a lasting error, such as a lack of descriptors, from turning the
            // loop into a busy one.
            if (!stopping) std::this_thread::sleep_for(kAcceptRetry);
        } else if (connections.size() >= kMaxConnections) {
            close(socket);
        } else {
            // The thread keeps a reference to its entry. A std::list leaves entries where they are
            // while others come and go; a vector would move them.
            Connection& connection = connections.emplace_back();
            connection.socket = socket;
            connection.thread = std::thread([this, &connection] {
                protocol->Converse(connection.socket);
                // This tells the client that the conversation is over, but the descriptor stays
                // open until Close. Otherwise its number could be given to a new connection while
                // this entry still holds it.
                shutdown(connection.socket, SHUT_RDWR);
                connection.finished = true;
            });
        }
    }
}

// The shutdown wakes a thread that is blocked on the socket, without which the join could wait out
// the idle time. Closing comes after the join, when nobody reads from the descriptor any more.
void HttpListener::Close(Connection& connection) {
    shutdown(connection.socket, SHUT_RDWR);
    connection.thread.join();
    close(connection.socket);
}

}  // namespace tuppo::standins

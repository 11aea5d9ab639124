#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

/// A web server that answers one request from each connection, and only once the whole of it is in.
/// One thread waits on every connection at once, gathering requests and sending answers, so that a client that trickles
/// its request, or takes its time over the answer, holds no worker: the workers only ever see whole requests, in
/// memory.
class FrugalServer final : public httplib::Server {
public:
    struct Limits {
        /// Of a request with its headers. The library by itself would keep a request line or headers of any length.
        std::size_t mostBytes;
        /// For a request to come in whole, counted from the connection, and again for its answer to go out.
        std::chrono::milliseconds mostWait;
        /// Held at once. The oldest that is still coming in makes way for a newer one.
        std::size_t mostConnections;
        int workers;
        /// For the requests that `isHeavy` picks, so that they never keep the others waiting.
        int heavyWorkers;
    };

    FrugalServer(const Limits& limits, std::function<bool(std::string_view target)> isHeavy);
    ~FrugalServer() override;

    /// Binds to the port, or to any free one for 0, and says which; -1 when it cannot. Unlike the library, it lets a
    /// crowd of connections wait to be taken in: a queue of a few would send the rest away for a second.
    int bindTo(const std::string& host, int port);

private:
    class Conveyor;

    bool process_and_close_socket(socket_t socket) override;
    /// The whole answer to one request.
    std::string answer(socket_t socket, const std::string& request);

    std::unique_ptr<Conveyor> conveyor_;
};

/*
 * Talks to a loopback server over a bare socket, so a test can send any bytes, whole requests or
 * not, and see what comes back and when.
 */
#include "support/RawClient.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

RawClient::RawClient(const std::string& address) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Only the port is taken from the address, as the digits after its last colon.
    server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server);
}

RawClient::~RawClient() {
    close(socket_);
}

// MSG_NOSIGNAL turns a closed connection into an error, where SIGPIPE would end the test program.
void RawClient::send(std::string_view bytes) const {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string RawClient::answer(std::chrono::milliseconds patience, std::size_t enough) const {
    using Clock = std::chrono::steady_clock;
    std::string got;
    const auto deadline = Clock::now() + patience;
    for (pollfd wait{socket_, POLLIN, 0}; got.size() < enough && Clock::now() < deadline;) {
        // Rounded up, because a last 0.4 ms cut to 0 would end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
        std::array<char, 4096> bytes{};
        // Asks for no more than is still wanted, so later bytes stay in the socket for the next
        // call.
        const ssize_t count = recv(socket_, bytes.data(), std::min(bytes.size(), enough - got.size()), 0);
        if (count <= 0) break;
        got.append(bytes.data(), static_cast<std::size_t>(count));
    }
    return got;
}

bool RawClient::hasHeardBack() const {
    pollfd wait{socket_, POLLIN, 0};
    // Looks without reading. A connection closed by the server counts as well.
    return poll(&wait, 1, 0) > 0;
}

int RawClient::status(std::chrono::milliseconds patience) const {
    const std::string got = answer(patience);
    // The three digits follow the nine characters of the prefix. No answer in time, or one that
    // starts otherwise, gives 0.
    return got.starts_with("HTTP/1.1 ") ? std::stoi(got.substr(9, 3)) : 0;
}

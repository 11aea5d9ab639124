#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A client that writes raw bytes to a server on loopback, as slowly or as oddly as it likes, and reads as much or as
/// little of the answer as it likes.
class RawClient final {
public:
    /// One that cannot connect gets no answer. The address ends in the port.
    explicit RawClient(const std::string& address);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void send(std::string_view bytes) const;

    /// All that the server sends until it hangs up or has sent `enough`, or what came before `patience` ran out.
    std::string answer(std::chrono::milliseconds patience = std::chrono::seconds(10),
                       std::size_t enough = std::string::npos) const;

    /// Whether any of the answer has come, or the server has hung up: it waits for nothing, and reads nothing.
    bool hasHeardBack() const;

    /// The status of the answer, or 0 without one.
    int status(std::chrono::milliseconds patience = std::chrono::seconds(10)) const;

private:
    int socket_;
};

#include "FrugalServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view tooSlow =
    "HTTP/1.1 408 Request Timeout\r\nContent-Type: application/json\r\nContent-Length: 44\r\nConnection: close\r\n\r\n"
    R"({"error":"the request did not come in time"})";

bool equalsIgnoringCase(std::string_view one, std::string_view other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

/// The value of a header, or nothing. Only the head, up to its empty line, is looked at.
std::optional<std::string_view> headerValue(std::string_view head, std::string_view name) {
    for (std::size_t start = head.find(lineEnd); start != std::string_view::npos;) {
        start += lineEnd.size();
        const std::size_t end = head.find(lineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && equalsIgnoringCase(trimmed(line.substr(0, colon)), name))
            return trimmed(line.substr(colon + 1));
        start = end;
    }
    return std::nullopt;
}

template <class Number>
std::optional<Number> parsed(std::string_view digits, int base) {
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc() && end != digits.data() ? std::optional(number) : std::nullopt;
}

/// Whether the chunks from `at` on run up to the last one and the empty line after its trailers.
bool holdsLastChunk(std::string_view bytes, std::size_t at) {
    for (;;) {
        const std::size_t sizeEnd = bytes.find(lineEnd, at);
        if (sizeEnd == std::string_view::npos) return false;
        const std::string_view sizeLine = bytes.substr(at, sizeEnd - at);
        const auto size = parsed<std::size_t>(sizeLine.substr(0, sizeLine.find(';')), 16);
        if (!size) return true;  // nonsense, for the library to refuse
        at = sizeEnd + lineEnd.size();
        if (*size == 0) {
            if (bytes.substr(at).starts_with(lineEnd)) return true;
            return bytes.find(headEnd, at - lineEnd.size()) != std::string_view::npos;
        }
        if (*size > bytes.size() - at) return false;
        at += *size + lineEnd.size();
        if (at > bytes.size()) return false;
    }
}

/// Whether the bytes hold a whole request by its own framing: the head, and a body of the length that it gives or
/// chunks up to the last. Framing that makes no sense counts as whole, for the library to refuse it.
bool isWhole(std::string_view bytes) {
    const std::size_t bodyAt = bytes.find(headEnd);
    if (bodyAt == std::string_view::npos) return false;
    const std::string_view head = bytes.substr(0, bodyAt + lineEnd.size());
    const std::string_view body = bytes.substr(bodyAt + headEnd.size());

    const auto coding = headerValue(head, "Transfer-Encoding");
    if (coding && equalsIgnoringCase(*coding, "chunked")) return holdsLastChunk(bytes, bodyAt + headEnd.size());
    const auto length = headerValue(head, "Content-Length");
    if (!length) return true;
    const auto size = parsed<std::size_t>(*length, 10);
    return !size || body.size() >= *size;
}

/// A client that waits for leave before it sends its body.
bool waitsToGoOn(std::string_view bytes) {
    const std::size_t bodyAt = bytes.find(headEnd);
    if (bodyAt == std::string_view::npos) return false;
    const auto expectation = headerValue(bytes.substr(0, bodyAt + lineEnd.size()), "Expect");
    return expectation && equalsIgnoringCase(*expectation, "100-continue");
}

/// The target of the request line.
std::string_view targetOf(std::string_view request) {
    const std::size_t start = request.find(' ');
    if (start == std::string_view::npos) return {};
    const std::size_t end = request.find(' ', start + 1);
    return request.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
}

/// A request already in memory, and an answer kept in memory, so that the library never waits on the client.
class HeldExchange final : public httplib::Stream {
public:
    HeldExchange(socket_t socket, const std::string& request) : socket_(socket), request_(request) {}

    // Past the end, it seems to break off.
    ssize_t read(char* bytes, std::size_t count) override {
        if (read_ == request_.size()) return -1;
        count = std::min(count, request_.size() - read_);
        std::copy_n(request_.data() + read_, count, bytes);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t count) override {
        answer.append(bytes, count);
        return static_cast<ssize_t>(count);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return socket_; }
    // The service has no use for either end's address.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

    std::string answer;

private:
    socket_t socket_;
    const std::string& request_;
    std::size_t read_ = 0;
};

void hangUp(socket_t socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

/// Takes each connection in, gathers its request, has a worker answer it and sends the answer back.
class FrugalServer::Conveyor {
public:
    Conveyor(FrugalServer& server, const Limits& limits, std::function<bool(std::string_view)> isHeavy)
        : server_(server),
          limits_(limits),
          isHeavy_(std::move(isHeavy)),
          workers_(limits.workers),
          heavyWorkers_(limits.heavyWorkers),
          thread_([this] { run(); }) {}

    ~Conveyor() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake();
        thread_.join();
        workers_.shutdown();
        heavyWorkers_.shutdown();
        for (const Connection& connection : answered_) hangUp(connection.socket);
        for (const socket_t socket : arrived_) hangUp(socket);
        close(wakeUp_);
    }

    void take(socket_t socket) {
        {
            const std::lock_guard lock(mutex_);
            arrived_.push_back(socket);
        }
        wake();
    }

private:
    struct Connection {
        socket_t socket;
        Clock::time_point deadline;
        std::string bytes;  ///< the request as it comes in, then the answer as it goes out
        std::size_t sent = 0;
        bool toldToGoOn = false;
    };
    using Connections = std::list<Connection>;

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeUp_, &one, sizeof one);
    }

    void run() {
        for (;;) {
            if (!takeArrivals()) break;
            std::vector<pollfd> waits{{wakeUp_, POLLIN, 0}};
            for (const Connection& connection : gathering_) waits.push_back({connection.socket, POLLIN, 0});
            for (const Connection& connection : sending_) waits.push_back({connection.socket, POLLOUT, 0});
            poll(waits.data(), waits.size(), millisecondsToNextDeadline());

            std::uint64_t wakes = 0;
            if (waits[0].revents && ::read(wakeUp_, &wakes, sizeof wakes) < 0) wakes = 0;  // woken either way
            auto ready = waits.begin() + 1;
            for (auto connection = gathering_.begin(); connection != gathering_.end(); ++ready)
                connection = ready->revents ? gather(connection) : std::next(connection);
            for (auto connection = sending_.begin(); connection != sending_.end(); ++ready)
                connection = ready->revents ? send(connection) : std::next(connection);
            dropLateOnes();
        }
        for (const Connection& connection : gathering_) hangUp(connection.socket);
        for (const Connection& connection : sending_) hangUp(connection.socket);
    }

    /// False once the server is stopping.
    bool takeArrivals() {
        std::vector<socket_t> arrived;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return false;
            arrived.swap(arrived_);
            for (Connection& connection : answered_) {
                connection.deadline = Clock::now() + limits_.mostWait;
                --answering_;
            }
            sending_.splice(sending_.end(), answered_);
        }
        for (const socket_t socket : arrived) {
            fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
            if (held() >= limits_.mostConnections && !gathering_.empty()) {
                hangUp(gathering_.front().socket);
                gathering_.pop_front();
            }
            if (held() >= limits_.mostConnections)
                hangUp(socket);
            else
                gathering_.push_back({socket, Clock::now() + limits_.mostWait});
        }
        return true;
    }

    std::size_t held() const { return gathering_.size() + sending_.size() + answering_; }

    int millisecondsToNextDeadline() const {
        std::optional<Clock::time_point> next;
        for (const Connections* connections : {&gathering_, &sending_})
            for (const Connection& connection : *connections)
                next = std::min(next.value_or(connection.deadline), connection.deadline);
        if (!next) return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    Connections::iterator gather(Connections::iterator connection) {
        std::string& bytes = connection->bytes;
        bool ended = false;
        while (bytes.size() < limits_.mostBytes) {
            const std::size_t had = bytes.size();
            bytes.resize(std::min(limits_.mostBytes, had + 16384));
            const ssize_t got = recv(connection->socket, bytes.data() + had, bytes.size() - had, 0);
            bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ended = true;
                break;
            }
        }
        if (bytes.size() >= limits_.mostBytes || isWhole(bytes) || (ended && !bytes.empty())) {
            answerLater(std::move(*connection));
            return gathering_.erase(connection);
        }
        if (ended) {
            hangUp(connection->socket);
            return gathering_.erase(connection);
        }
        if (!connection->toldToGoOn && waitsToGoOn(bytes)) {
            connection->toldToGoOn = true;
            // Small enough to fit into any socket's buffer at once.
            [[maybe_unused]] const auto sent = ::send(connection->socket, goOn.data(), goOn.size(), MSG_NOSIGNAL);
        }
        return std::next(connection);
    }

    void answerLater(Connection connection) {
        ++answering_;
        httplib::ThreadPool& workers = isHeavy_(targetOf(connection.bytes)) ? heavyWorkers_ : workers_;
        // Later versions of the library say whether the job was queued, which it always is without a limit.
        static_cast<void>(workers.enqueue([this, connection = std::move(connection)]() mutable {
            connection.bytes = server_.answer(connection.socket, connection.bytes);
            if (connection.toldToGoOn && connection.bytes.starts_with(goOn)) connection.bytes.erase(0, goOn.size());
            {
                const std::lock_guard lock(mutex_);
                answered_.push_back(std::move(connection));
            }
            wake();
        }));
    }

    Connections::iterator send(Connections::iterator connection) {
        const std::string& bytes = connection->bytes;
        while (connection->sent < bytes.size()) {
            const ssize_t sent = ::send(connection->socket, bytes.data() + connection->sent,
                                        bytes.size() - connection->sent, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::next(connection);
            if (sent <= 0) break;
            connection->sent += static_cast<std::size_t>(sent);
        }
        hangUp(connection->socket);
        return sending_.erase(connection);
    }

    void dropLateOnes() {
        const auto now = Clock::now();
        std::erase_if(gathering_, [&](const Connection& connection) {
            if (connection.deadline > now) return false;
            [[maybe_unused]] const auto sent = ::send(connection.socket, tooSlow.data(), tooSlow.size(), MSG_NOSIGNAL);
            hangUp(connection.socket);
            return true;
        });
        std::erase_if(sending_, [&](const Connection& connection) {
            if (connection.deadline > now) return false;
            hangUp(connection.socket);
            return true;
        });
    }

    FrugalServer& server_;
    const Limits limits_;
    const std::function<bool(std::string_view)> isHeavy_;
    const int wakeUp_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

    httplib::ThreadPool workers_;
    httplib::ThreadPool heavyWorkers_;

    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<socket_t> arrived_;
    Connections answered_;

    // Only the conveyor's own thread uses these.
    std::size_t answering_ = 0;  ///< connections with the workers
    Connections gathering_;
    Connections sending_;

    std::thread thread_;
};

FrugalServer::FrugalServer(const Limits& limits, std::function<bool(std::string_view target)> isHeavy)
    : conveyor_(std::make_unique<Conveyor>(*this, limits, std::move(isHeavy))) {}

FrugalServer::~FrugalServer() = default;

int FrugalServer::bindTo(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound >= 0) ::listen(svr_sock_, SOMAXCONN);  // a listening socket takes a new length as it is
    return bound;
}

// Runs on one of the library's workers, which is free again at once.
bool FrugalServer::process_and_close_socket(socket_t socket) {
    conveyor_->take(socket);
    return true;
}

std::string FrugalServer::answer(socket_t socket, const std::string& request) {
    HeldExchange exchange(socket, request);
    // Generic, so that only the call that fits the library's version is compiled.
    const auto serve = [this](auto& stream) {
        constexpr bool closeAfterwards = true;
        bool closedByPeer = false;
        // Later versions of the library also want both ends' addresses, for which the service has no use.
        if constexpr (requires { this->process_request(stream, closeAfterwards, closedByPeer, nullptr); })
            this->process_request(stream, closeAfterwards, closedByPeer, nullptr);
        else
            this->process_request(stream, "", 0, "", 0, closeAfterwards, closedByPeer, nullptr);
    };
    serve(static_cast<httplib::Stream&>(exchange));
    return std::move(exchange.answer);
}

#include "FrugalServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Request = FrugalServer::Request;
using Answer = FrugalServer::Answer;

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

/// What a connection may hold of a request and its answer without asking for room: as many as there are connections
/// come to a couple of MiB, so that a light request is never turned away for room.
constexpr std::size_t heldWithoutAsking = 4 << 10;

constexpr std::string_view tooMany = "too many at once, try again soon";

/// That a request waits with its worker for the room it may need, before it is turned away.
constexpr auto longestWaitForRoom = std::chrono::seconds(1);

enum Status { BadRequest = 400, TooSlow = 408, TooLarge = 413, HeadTooLarge = 431, Broken = 500, Busy = 503 };

std::string_view reasonOf(int status) {
    constexpr std::pair<int, std::string_view> reasons[] = {
        {200, "OK"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {404, "Not Found"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {413, "Content Too Large"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {503, "Service Unavailable"},
    };
    const auto* found =
        std::find_if(std::begin(reasons), std::end(reasons), [&](auto& pair) { return pair.first == status; });
    return found == std::end(reasons) ? "Error" : found->second;
}

// Made to its size, since it may be one of the largest and wait in memory for its client.
std::string written(const Answer& answer) {
    std::string bytes = "HTTP/1.1 " + std::to_string(answer.status) + ' ' + std::string(reasonOf(answer.status)) +
                        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.json.size()) +
                        "\r\nConnection: close\r\n\r\n";
    bytes.reserve(bytes.size() + answer.json.size());
    return bytes.append(answer.json);
}

Answer refusal(int status, std::string_view reason) {
    return {status, R"({"error":")" + std::string(reason) + "\"}"};
}

bool equalsIgnoringCase(std::string_view one, std::string_view other) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool isToken(std::string_view text) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               marks.find(c) != std::string_view::npos;
    });
}

/// A path with an optional query, of visible characters only. A fragment is never sent, so one is refused.
bool isOriginForm(std::string_view target) {
    return target.starts_with('/') &&
           std::all_of(target.begin(), target.end(), [](char c) { return c > ' ' && c < 0x7f && c != '#'; });
}

bool isHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 0x7f; });
}

/// The name and the value of a header that is not folded, or nothing when the line is not one.
std::optional<std::pair<std::string_view, std::string_view>> headerIn(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (!isToken(name) || !isHeaderValue(value)) return std::nullopt;
    return std::pair(name, value);
}

/// Empties it and gives back the memory that it held. Assigning an empty one would not: a string takes the characters
/// of a short one into the room that it already has, and keeps that room.
template <class Held>
void release(Held& held) {
    [[maybe_unused]] const Held gone = std::move(held);
    held = Held();
}

/// A number of only digits in the base, and of a few of them, so that it fits.
std::optional<std::size_t> parsed(std::string_view digits, int base) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    return whole && digits.size() <= 12 ? std::optional(number) : std::nullopt;
}

/// A request as its bytes come in. Each look goes over the new bytes only, so that a request that trickles in costs no
/// more to read than one that comes at once. Anything that it does not understand, it refuses.
class IncomingRequest final {
public:
    enum class State { Coming, Whole, Refused };

    /// Of a body, given the head.
    using BodyBound = std::function<std::size_t(const Request&)>;

    IncomingRequest(std::size_t mostBytes, const BodyBound& mostBodyBytesOf)
        : mostBytes_(mostBytes), mostBodyBytesOf_(&mostBodyBytesOf) {}

    /// Takes in what has been added to `bytes` since the last time.
    State advance() {
        while (state_ == State::Coming) {
            if (step_ == Step::Body) {
                if (bytes.size() - at_ < length_) break;
                request.body = bytes.substr(at_, length_);
                state_ = State::Whole;
            } else if (step_ == Step::ChunkData) {
                if (bytes.size() - at_ < length_ + lineEnd.size()) break;
                if (bytes.compare(at_ + length_, lineEnd.size(), lineEnd) != 0)
                    return refuse(BadRequest, "a chunk does not end where its size says");
                request.body.append(bytes, at_, length_);
                at_ = searched_ = at_ + length_ + lineEnd.size();
                step_ = Step::ChunkSize;
            } else if (const auto line = nextLine()) {
                takeLine(*line);
            } else {
                break;
            }
        }
        if (state_ == State::Coming && bytes.size() >= mostBytes_)
            refuse(step_ < Step::Body ? HeadTooLarge : TooLarge, "the request is too large");
        if (state_ != State::Coming) release(bytes);  // the request has what it needs
        return state_;
    }

    /// Whether the head is in, the body not yet, and the client waits for leave to send it.
    bool waitsToGoOn() const { return expectsToGoOn_ && state_ == State::Coming && step_ >= Step::Body; }

    std::string bytes;
    Request request;  ///< once it is whole
    Answer refusal;   ///< once it is refused

private:
    enum class Step { RequestLine, Header, Body, ChunkSize, ChunkData, Trailer };

    /// The next line whose line feed has come in, with what comes before it. The search for it goes on where the last
    /// one stopped.
    std::optional<std::string_view> nextLine() {
        const std::size_t end = bytes.find('\n', std::max(at_, searched_));
        if (end == std::string::npos) {
            searched_ = bytes.size();
            return std::nullopt;
        }
        const std::string_view line = std::string_view(bytes).substr(at_, end - at_);
        at_ = searched_ = end + 1;
        return line;
    }

    // A line feed alone ends a line for some readers and not for others, so a line that ends otherwise than in both is
    // refused as soon as its line feed comes.
    void takeLine(std::string_view line) {
        if (!line.ends_with('\r') || line.find('\r') != line.size() - 1) {
            refuse(BadRequest, "a line does not end as it should");
            return;
        }
        line.remove_suffix(1);
        if (step_ == Step::RequestLine) {
            takeRequestLine(line);
        } else if (step_ == Step::Header) {
            if (line.empty())
                endHead();
            else
                takeHeader(line);
        } else if (step_ == Step::ChunkSize) {
            takeChunkSize(line);
        } else if (line.empty()) {  // the trailers have ended
            state_ = State::Whole;
        } else if (!headerIn(line)) {  // read as strictly as headers, though nothing in them is used
            refuse(BadRequest, "a trailer is not understood");
        }
    }

    // Exactly one space between the parts: a server that read a request otherwise than this one should not be able to
    // take it for another.
    void takeRequestLine(std::string_view line) {
        const std::size_t methodEnd = line.find(' ');
        const std::size_t targetEnd = methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
        if (targetEnd == std::string_view::npos) return static_cast<void>(refuse(BadRequest, "no request line"));
        const std::string_view method = line.substr(0, methodEnd);
        const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
        const std::string_view version = line.substr(targetEnd + 1);
        if (!isToken(method) || !isOriginForm(target) || (version != "HTTP/1.1" && version != "HTTP/1.0"))
            return static_cast<void>(refuse(BadRequest, "the request line is not understood"));
        request.method = method;
        request.path = target.substr(0, target.find('?'));
        step_ = Step::Header;
    }

    void takeHeader(std::string_view line) {
        const auto header = headerIn(line);
        if (!header) return static_cast<void>(refuse(BadRequest, "a header is not understood"));
        const auto [name, value] = *header;

        if (equalsIgnoringCase(name, "Content-Length")) {
            const auto length = parsed(value, 10);
            if (!length || hasLength_) return static_cast<void>(refuse(BadRequest, "the length is not understood"));
            length_ = *length;
            hasLength_ = true;
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            if (!equalsIgnoringCase(value, "chunked") || chunked_)
                return static_cast<void>(refuse(BadRequest, "only chunks are understood"));
            chunked_ = true;
        } else if (equalsIgnoringCase(name, "Content-Type")) {
            request.contentType = value;
        } else if (equalsIgnoringCase(name, "Expect")) {
            expectsToGoOn_ = equalsIgnoringCase(value, "100-continue");
        }
    }

    void endHead() {
        // Both at once could be read in two ways.
        if (hasLength_ && chunked_) return static_cast<void>(refuse(BadRequest, "the body has a length and chunks"));
        step_ = chunked_ ? Step::ChunkSize : Step::Body;
        mostBodyBytes_ = std::min((*mostBodyBytesOf_)(request), mostBytes_ - at_);
        if (length_ > mostBodyBytes_) refuse(TooLarge, "the request is too large");
    }

    void takeChunkSize(std::string_view line) {
        const auto size = parsed(line.substr(0, line.find(';')), 16);  // extensions are not looked at
        if (!size) return static_cast<void>(refuse(BadRequest, "a chunk's size is not understood"));
        if (*size > mostBytes_ - at_ || *size > mostBodyBytes_ - request.body.size())
            return static_cast<void>(refuse(TooLarge, "the request is too large"));
        length_ = *size;
        step_ = *size == 0 ? Step::Trailer : Step::ChunkData;
    }

    State refuse(int status, std::string_view reason) {
        refusal = ::refusal(status, reason);
        return state_ = State::Refused;
    }

    const std::size_t mostBytes_;
    const BodyBound* mostBodyBytesOf_;
    std::size_t mostBodyBytes_ = 0;  ///< once the head is in
    State state_ = State::Coming;
    Step step_ = Step::RequestLine;
    std::size_t at_ = 0;        ///< where the next line or the rest of the body begins
    std::size_t searched_ = 0;  ///< up to where no line's end was found
    std::size_t length_ = 0;    ///< of the body, or of the chunk
    bool hasLength_ = false;
    bool chunked_ = false;
    bool expectsToGoOn_ = false;
};

/// Threads that take on jobs in the order in which they are given.
class Workers final {
public:
    explicit Workers(int count) {
        for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
    }

    void give(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so that they have stopped before the rest goes
};

/// Bytes of memory that any thread takes from and gives back.
class Room final {
public:
    explicit Room(std::size_t bytes) : left_(static_cast<std::int64_t>(bytes)) {}

    /// Waits until `until` for as much to be left, and takes nothing, and says so, when there is still too little.
    bool take(std::size_t bytes, Clock::time_point until = {}) {
        const auto wanted = static_cast<std::int64_t>(bytes);
        std::unique_lock lock(mutex_);
        if (!given_.wait_until(lock, until, [&] { return left_ >= wanted; })) return false;
        left_ -= wanted;
        return true;
    }
    /// For what is held already and cannot be turned away.
    void takeAnyway(std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        left_ -= static_cast<std::int64_t>(bytes);
    }
    void giveBack(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            left_ += static_cast<std::int64_t>(bytes);
        }
        given_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable given_;
    std::int64_t left_;
};

/// Closes a file when it goes.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    operator int() const { return number; }

    int number;
};

/// A client that has closed its end, or whose connection broke, waits for no answer.
bool hasHungUp(int socket) {
    pollfd wait{socket, POLLRDHUP, 0};
    return poll(&wait, 1, 0) > 0 && (wait.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void hangUp(int socket) {
    // What the client sent and nobody read would make the system break the connection off, and the client might lose
    // the answer before it reads it.
    std::array<char, 16384> unread{};
    for (int i = 0; i < 64 && recv(socket, unread.data(), unread.size(), MSG_DONTWAIT) > 0; ++i) {
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

/// Takes each connection in, gathers its request, has a worker answer it and sends the answer back.
class FrugalServer::Conveyor {
public:
    Conveyor(const Limits& limits, Handler answer, Sorter costlyKindOf)
        : limits_(limits),
          answer_(std::move(answer)),
          costlyKindOf_(std::move(costlyKindOf)),
          mostBodyBytesOf_([this](const Request& head) {
              const std::optional<std::size_t> crew = costlyKindOf_(head);
              return crew ? limits_.costly[*crew].mostBodyBytes : limits_.mostBodyBytes;
          }),
          costlyHeld_(limits.costly.size()),
          room_(limits.roomBytes),
          workers_(limits.workers) {
        for (const Crew& crew : limits.costly) crews_.push_back(std::make_unique<Workers>(crew.workers));
    }

    ~Conveyor() {
        for (const Connections* connections : {&gathering_, &sending_})
            for (const Connection& connection : *connections) hangUp(connection.socket);
    }

    int bindTo(const std::string& host, int port) {
        addrinfo wanted{};
        wanted.ai_family = AF_UNSPEC;
        wanted.ai_socktype = SOCK_STREAM;
        wanted.ai_flags = AI_PASSIVE;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return -1;
        for (const addrinfo* address = found; address && listening_ < 0; address = address->ai_next) {
            const int socket =
                ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
            if (socket < 0) continue;
            // A restarted server can listen again at once. Not SO_REUSEPORT, which would let a second one share the
            // port unnoticed.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // A crowd of connections may wait to be taken in: a queue of a few would send the rest away for a second.
            if (bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0)
                listening_.number = socket;
            else
                close(socket);
        }
        freeaddrinfo(found);
        if (listening_ < 0) return -1;

        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        getsockname(listening_, reinterpret_cast<sockaddr*>(&bound), &size);
        return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    }

    void run() {
        while (listening_ >= 0 && !stopping_) {
            takeAnswered();
            const bool accepting = Clock::now() >= acceptAgain_;
            std::vector<pollfd> waits{{wakeUp_, POLLIN, 0},
                                      {listening_, static_cast<short>(accepting ? POLLIN : 0), 0}};
            for (const Connection& connection : sending_) waits.push_back({connection.socket, POLLOUT, 0});
            for (const Connection& connection : gathering_) waits.push_back({connection.socket, POLLIN, 0});
            if (poll(waits.data(), waits.size(), millisecondsToNextDeadline()) < 0 && errno != EINTR) return;

            std::uint64_t wakes = 0;
            if (waits[0].revents && ::read(wakeUp_, &wakes, sizeof wakes) < 0) wakes = 0;  // woken either way
            auto ready = waits.begin() + 2;
            // Sending first: gathering hands some connections on to it, which have no place among the waits.
            for (auto connection = sending_.begin(); connection != sending_.end(); ++ready)
                connection = ready->revents ? send(connection) : std::next(connection);
            for (auto connection = gathering_.begin(); connection != gathering_.end(); ++ready)
                connection = ready->revents ? gather(connection) : std::next(connection);
            if (waits[1].revents) takeNewConnections();
            dropLateOnes();
        }
    }

    void stop() {
        stopping_ = true;
        wake();
    }

private:
    struct Connection {
        int socket;
        Clock::time_point deadline;
        IncomingRequest incoming;
        std::string answer;
        std::size_t sent = 0;
        bool toldToGoOn = false;
        std::optional<std::size_t> costly;  ///< the crew that answers it
        std::size_t share = 0;              ///< of the room
    };
    using Connections = std::list<Connection>;

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeUp_, &one, sizeof one);
    }

    void takeNewConnections() {
        for (;;) {
            const int socket = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
            if (socket < 0) {
                // Out of files or memory, the queue cannot be taken from for now: try again soon, not at once.
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    acceptAgain_ = Clock::now() + std::chrono::milliseconds(100);
                return;
            }
            if (held() >= limits_.mostConnections && !gathering_.empty()) {
                drop(gathering_.front());
                gathering_.pop_front();
            }
            if (held() >= limits_.mostConnections)
                hangUp(socket);
            else
                gathering_.push_back(
                    {socket, Clock::now() + limits_.mostWait, IncomingRequest(limits_.mostBytes, mostBodyBytesOf_)});
        }
    }

    // The costly requests have bounds of their own, so that waiting for their crews they never push out others.
    std::size_t held() const { return gathering_.size() + sending_.size() + answering_; }

    int millisecondsToNextDeadline() const {
        std::optional<Clock::time_point> next;
        if (acceptAgain_ > Clock::now()) next = acceptAgain_;
        for (const Connections* connections : {&gathering_, &sending_})
            for (const Connection& connection : *connections)
                next = std::min(next.value_or(connection.deadline), connection.deadline);
        if (!next) return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    Connections::iterator gather(Connections::iterator connection) {
        std::string& bytes = connection->incoming.bytes;
        bool ended = false;
        while (bytes.size() < limits_.mostBytes) {
            // Into a buffer of its own, so that what a read costs depends on what came, not on what might have.
            const ssize_t got = recv(connection->socket, received_.data(),
                                     std::min(received_.size(), limits_.mostBytes - bytes.size()), 0);
            if (got > 0) bytes.append(received_.data(), static_cast<std::size_t>(got));
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ended = true;
                break;
            }
        }
        const IncomingRequest::State state = connection->incoming.advance();
        if (state != IncomingRequest::State::Refused && !share(*connection, shareOf(*connection), true)) {
            release(connection->incoming.bytes);
            release(connection->incoming.request);
            startSending(std::move(*connection), written(refusal(Busy, tooMany)));
            return gathering_.erase(connection);
        }
        switch (state) {
            case IncomingRequest::State::Whole:
                answerLater(std::move(*connection));
                return gathering_.erase(connection);
            case IncomingRequest::State::Refused: {
                std::string answer = written(connection->incoming.refusal);
                startSending(std::move(*connection), std::move(answer));
                return gathering_.erase(connection);
            }
            case IncomingRequest::State::Coming: break;
        }
        if (ended) {  // with nobody left to answer
            drop(*connection);
            return gathering_.erase(connection);
        }
        if (!connection->toldToGoOn && connection->incoming.waitsToGoOn()) {
            connection->toldToGoOn = true;
            // Small enough to fit into any socket's buffer at once.
            [[maybe_unused]] const auto sent = ::send(connection->socket, goOn.data(), goOn.size(), MSG_NOSIGNAL);
        }
        return std::next(connection);
    }

    void answerLater(Connection connection) {
        const std::optional<std::size_t> costly = connection.costly = costlyKindOf_(connection.incoming.request);
        if (costly && costlyHeld_[*costly] >= static_cast<std::size_t>(limits_.costly[*costly].workers) +
                                                  limits_.costly[*costly].mostWaiting) {
            release(connection.incoming.request);
            return startSending(std::move(connection), written(refusal(Busy, tooMany)));
        }

        ++heldBy(costly);
        Workers& workers = costly ? *crews_[*costly] : workers_;
        workers.give([this, connection = std::move(connection)]() mutable {
            // A client that has gone is not worth the work, least of all a password's hashing.
            if (!hasHungUp(connection.socket)) connection.answer = written(answerInRoom(connection));
            release(connection.incoming.request);
            share(connection, shareOf(connection), false);
            {
                const std::lock_guard lock(mutex_);
                answered_.push_back(std::move(connection));
            }
            wake();
        });
    }

    // The room for what the request may hold is taken before it is answered, never after, so that an answer that
    // changed something always goes out. Most room comes back within moments, as queries end and clients read.
    Answer answerInRoom(Connection& connection) {
        const std::size_t needed = connection.costly ? limits_.costly[*connection.costly].mostBytesEach : 0;
        if (!share(connection, connection.share + needed, true, Clock::now() + longestWaitForRoom))
            return refusal(Busy, tooMany);
        return answerSafely(connection.incoming.request);
    }

    Answer answerSafely(const Request& request) const {
        try {
            return answer_(request);
        } catch (const std::exception&) {
            return refusal(Broken, "the request could not be answered");
        }
    }

    void takeAnswered() {
        Connections answered;
        {
            const std::lock_guard lock(mutex_);
            answered.swap(answered_);
        }
        for (Connection& connection : answered) {
            --heldBy(connection.costly);
            if (connection.answer.empty()) {
                drop(connection);
            } else {
                std::string answer = std::move(connection.answer);
                startSending(std::move(connection), std::move(answer));
            }
        }
    }

    std::size_t& heldBy(std::optional<std::size_t> crew) { return crew ? costlyHeld_[*crew] : answering_; }

    // An answer is never turned away here: the room for it was taken before it was made.
    void startSending(Connection connection, std::string answer) {
        connection.answer = std::move(answer);
        share(connection, shareOf(connection), false);
        connection.deadline = Clock::now() + limits_.mostWait;
        sending_.push_back(std::move(connection));
    }

    /// What the connection holds of its request and its answer, or nothing while that is no more than it may hold
    /// without asking.
    static std::size_t shareOf(const Connection& connection) {
        const std::size_t held = connection.incoming.bytes.capacity() + connection.incoming.request.body.capacity() +
                                 connection.answer.capacity();
        return held > heldWithoutAsking ? held : 0;
    }

    /// Makes the connection's share of the room `bytes`. Only `mayRefuse` can turn it down, and only for more than it
    /// had, when there is still too little room at `waitUntil`: then nothing changes. Any thread may ask, for a
    /// connection that it has, but only a worker may wait.
    bool share(Connection& connection, std::size_t bytes, bool mayRefuse, Clock::time_point waitUntil = {}) {
        if (bytes > connection.share && mayRefuse && !room_.take(bytes - connection.share, waitUntil)) return false;
        if (bytes > connection.share && !mayRefuse) room_.takeAnyway(bytes - connection.share);
        if (bytes < connection.share) room_.giveBack(connection.share - bytes);
        connection.share = bytes;
        return true;
    }

    void drop(Connection& connection) {
        hangUp(connection.socket);
        share(connection, 0, false);
    }

    Connections::iterator send(Connections::iterator connection) {
        const std::string& bytes = connection->answer;
        while (connection->sent < bytes.size()) {
            const ssize_t sent = ::send(connection->socket, bytes.data() + connection->sent,
                                        bytes.size() - connection->sent, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::next(connection);
            if (sent <= 0) break;
            connection->sent += static_cast<std::size_t>(sent);
        }
        drop(*connection);
        return sending_.erase(connection);
    }

    void dropLateOnes() {
        const auto now = Clock::now();
        static const std::string tooSlow = written(refusal(TooSlow, "the request did not come in time"));
        std::erase_if(gathering_, [&](Connection& connection) {
            if (connection.deadline > now) return false;
            [[maybe_unused]] const auto sent = ::send(connection.socket, tooSlow.data(), tooSlow.size(), MSG_NOSIGNAL);
            drop(connection);
            return true;
        });
        std::erase_if(sending_, [&](Connection& connection) {
            if (connection.deadline > now) return false;
            drop(connection);
            return true;
        });
    }

    const Limits limits_;
    const Handler answer_;
    const Sorter costlyKindOf_;
    const IncomingRequest::BodyBound mostBodyBytesOf_;
    const Descriptor wakeUp_{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    Descriptor listening_{-1};

    std::mutex mutex_;
    Connections answered_;
    std::atomic<bool> stopping_ = false;

    // Only the conveyor's own thread uses these.
    Clock::time_point acceptAgain_;
    std::array<char, 16384> received_{};
    std::size_t answering_ = 0;            ///< connections with the workers
    std::vector<std::size_t> costlyHeld_;  ///< for each crew, with its workers or waiting for them
    Room room_;                            ///< also taken from by the workers
    Connections gathering_;
    Connections sending_;

    // Last, so that they have stopped before the rest goes.
    Workers workers_;
    std::vector<std::unique_ptr<Workers>> crews_;
};

FrugalServer::FrugalServer(const Limits& limits, Handler answer, Sorter costlyKindOf)
    : conveyor_(std::make_unique<Conveyor>(limits, std::move(answer), std::move(costlyKindOf))) {}

FrugalServer::~FrugalServer() = default;

int FrugalServer::bindTo(const std::string& host, int port) {
    return conveyor_->bindTo(host, port);
}

void FrugalServer::serve() {
    conveyor_->run();
}

void FrugalServer::stop() {
    conveyor_->stop();
}

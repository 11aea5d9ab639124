#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A web server that answers one request from each connection, and only once the whole of it is in.
/// One thread waits on every connection at once, reading requests and sending answers, so that a client that trickles
/// its request, or takes its time over the answer, holds no worker: the workers only ever see whole requests, in
/// memory. It reads each request once, strictly, and what it reads decides both what the request is and which
/// workers answer it. It speaks only what the account service needs: no ranges, no compression, no keeping a
/// connection open.
class FrugalServer final {
public:
    /// Workers of their own for one kind of costly request.
    struct Crew {
        int workers;
        /// Requests that may wait for one of them. One more gets a 503 at once.
        std::size_t mostWaiting;
        /// That one of its requests may hold while it is answered and until its answer has gone, besides the request
        /// itself. It is taken from the room before the request is answered, so that an answer, once made, is always
        /// sent: a request that finds too little room, and still too little after a second's wait for what others
        /// give back, gets a 503 and has changed nothing.
        std::size_t mostBytesEach;
        /// Of the body of one of its requests. One with a longer body is refused with a 413 as soon as its head is in,
        /// before its body is read.
        std::size_t mostBodyBytes;
    };

    struct Limits {
        /// Of a request with its headers.
        std::size_t mostBytes;
        /// Of the body of a request for the general workers, refused as a costly one's is past its crew's bound: so
        /// that no light request waits behind the reading of a heavy one.
        std::size_t mostBodyBytes;
        /// For a request to come in whole, counted from the connection, and again for its answer to go out.
        std::chrono::milliseconds mostWait;
        /// Held at once, not counting the costly requests. The oldest that is still coming in makes way for a newer
        /// one.
        std::size_t mostConnections;
        int workers;
        /// For each kind of costly request that `costlyKindOf` picks, so that they never keep the others waiting.
        /// Only these may have answers larger than a few KiB.
        std::vector<Crew> costly;
        /// The room that requests and answers share, past the few KiB that each connection holds without asking: the
        /// requests as they come in and while they wait to be answered, the costly ones' `mostBytesEach` while they
        /// are answered, and the answers until their clients have taken them, which a client that never reads holds
        /// until its deadline. A request that would go past it gets a 503 instead.
        std::size_t roomBytes;
    };

    struct Request {
        std::string method;
        /// The target up to its query, as it was sent: nothing in it is decoded.
        std::string path;
        std::string contentType;
        std::string body;
    };

    struct Answer {
        int status;
        std::string json;
    };

    using Handler = std::function<Answer(const Request&)>;
    /// The index in `Limits::costly` of the crew that answers the request, or nothing for the general workers. It is
    /// asked as soon as the head is in, and again once the body is, and must look only at the method, the path and
    /// the content type.
    using Sorter = std::function<std::optional<std::size_t>(const Request&)>;

    /// Answers each request with `answer`, which may run on several workers at once.
    FrugalServer(const Limits& limits, Handler answer, Sorter costlyKindOf);
    ~FrugalServer();

    /// Binds to the port, or to any free one for 0, and says which; -1 when it cannot.
    int bindTo(const std::string& host, int port);
    /// Serves on this thread until `stop`, or until it cannot go on.
    void serve();
    /// Has `serve` return soon, from any thread.
    void stop();

private:
    class Conveyor;
    std::unique_ptr<Conveyor> conveyor_;
};

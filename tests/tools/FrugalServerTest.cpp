#include "FrugalServer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "support/RawClient.h"

namespace {

using namespace std::chrono_literals;
using Request = FrugalServer::Request;

/// A server of its own with a room small enough to fill: one client that asks for a long answer and never reads it
/// holds most of it.
class FrugalServerTest : public ::testing::Test {
protected:
    enum Crew : std::size_t { Holding, Changing, Waiting };
    static constexpr std::size_t roomBytes = 16 << 20;
    /// Far more than a socket's buffers take, so that most of it waits in the server for a client that never reads.
    static constexpr std::size_t heldAnswer = 14 << 20;
    /// Fits in the room, but not beside a held answer.
    static constexpr std::size_t changeAnswer = 3 << 20;
    /// Less than the costly requests' bodies may take.
    static constexpr std::size_t lightBodyBytes = 8 << 10;

    static std::string post(const std::string& path, std::size_t bodySize = 2) {
        return "POST " + path +
               " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(bodySize) +
               "\r\n\r\n" + std::string(bodySize, ' ');
    }

    /// Asks and reads the answer whole; its status, or 0 without one.
    [[nodiscard]] int ask(const std::string& path) const {
        const RawClient client(address);
        client.send(post(path));
        const std::string answer = client.answer(5s);
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    /// Starts asking for the held answer and waits until it has begun to come, so that the rest of it waits.
    [[nodiscard]] std::unique_ptr<RawClient> holdAnAnswer() const {
        auto holder = std::make_unique<RawClient>(address);
        holder->send(post("/hold"));
        EXPECT_EQ(holder->answer(5s, 12), "HTTP/1.1 200");
        return holder;
    }

    /// Until a request answered now would find room, which the server sees only once the holder's end has closed.
    [[nodiscard]] int askOnceThereIsRoom(const std::string& path) const {
        int status = 0;
        for (const auto until = std::chrono::steady_clock::now() + 3s;
             status != 200 && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(50ms))
            status = ask(path);
        return status;
    }

    const FrugalServer::Limits limits{
        .mostBytes = 80 << 10,
        .mostBodyBytes = lightBodyBytes,
        .mostWait = 5s,
        .mostConnections = 256,
        .workers = 2,
        .costly =
            {{.workers = 1, .mostWaiting = 4, .mostBytesEach = heldAnswer + (1 << 10), .mostBodyBytes = 80 << 10},
             {.workers = 1, .mostWaiting = 4, .mostBytesEach = changeAnswer + (1 << 10), .mostBodyBytes = 80 << 10},
             {.workers = 1, .mostWaiting = 200, .mostBytesEach = 1 << 10, .mostBodyBytes = 80 << 10}},
        .roomBytes = roomBytes,
    };
    /// Lets the waiting crew's worker answer, which it does not until then.
    void letWaitingOnesThrough() {
        {
            const std::lock_guard lock(gateMutex);
            gateOpen = true;
        }
        gateOpened.notify_all();
    }

    /// Each answer that the change crew has made, and so each change that it has made.
    std::atomic<int> changes = 0;
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool gateOpen = false;
    FrugalServer server{limits,
                        [this](const Request& request) -> FrugalServer::Answer {
                            if (request.path == "/wait") {
                                std::unique_lock lock(gateMutex);
                                gateOpened.wait(lock, [this] { return gateOpen; });
                            }
                            if (request.path == "/hold") return {200, std::string(heldAnswer, ' ')};
                            if (request.path != "/change") return {200, "{}"};
                            ++changes;
                            return {200, std::string(changeAnswer, ' ')};
                        },
                        [](const Request& request) -> std::optional<std::size_t> {
                            if (request.path == "/hold") return Holding;
                            if (request.path == "/change") return Changing;
                            if (request.path == "/wait") return Waiting;
                            return std::nullopt;
                        }};
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bindTo("127.0.0.1", 0));
    std::jthread serving{[this] { server.serve(); }};

public:
    ~FrugalServerTest() override {
        letWaitingOnesThrough();
        server.stop();
    }
};

// A request whose answer might find no room is turned away before it is answered, never after: a refusal has changed
// nothing, and a change is always answered.
TEST_F(FrugalServerTest, ARequestIsRefusedForRoomOnlyBeforeItIsAnswered) {
    {
        const auto holder = holdAnAnswer();
        for (int i = 0; i < 2; ++i) EXPECT_EQ(ask("/change"), 503);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(ask("/light"), 200) << "a light request never waits for room";
    }
    EXPECT_EQ(askOnceThereIsRoom("/change"), 200);
    EXPECT_EQ(changes, 1);
}

// Room that a client holds for moments comes back to a request that waits for it.
TEST_F(FrugalServerTest, ARequestWaitsAMomentForRoomThatComesBack) {
    auto holder = holdAnAnswer();
    const std::jthread readsSoon([&] {
        std::this_thread::sleep_for(200ms);
        holder->answer(5s);  // takes the rest of the held answer, and with it the room
    });
    EXPECT_EQ(ask("/change"), 200);
    EXPECT_EQ(changes, 1);
}

// Requests take room as they come in, and are told at once when there is none; each that goes gives its room back.
TEST_F(FrugalServerTest, RequestsComingInShareTheRoomAndGiveItBack) {
    const std::string largeHead = post("/change", 70 << 10).substr(0, 60 << 10);
    {
        const auto holder = holdAnAnswer();
        std::vector<std::unique_ptr<RawClient>> coming;
        for (int i = 0; i < 100; ++i) {
            coming.push_back(std::make_unique<RawClient>(address));
            coming.back()->send(largeHead);
        }
        std::this_thread::sleep_for(300ms);
        int refused = 0;
        for (const auto& client : coming) refused += client->status(1ms) == 503;
        EXPECT_GT(refused, 0);
        EXPECT_LT(refused, 100) << "the room left beside the held answer takes some of them";
        EXPECT_EQ(ask("/light"), 200);
    }
    // Only once all of it is back is there room for another held answer.
    EXPECT_EQ(askOnceThereIsRoom("/hold"), 200);
    EXPECT_EQ(ask("/change"), 200);
}

// A request that waits for its worker holds its body alone, not the bytes that it came in as besides: so that as many
// wait as their bodies leave room for.
TEST_F(FrugalServerTest, AWaitingRequestHoldsItsBodyAlone) {
    // Far more than would fit if each held the bytes that it came in as beside its body.
    constexpr std::size_t bodyBytes = 64 << 10;
    const std::size_t requests = roomBytes / bodyBytes * 6 / 10;
    std::vector<std::unique_ptr<RawClient>> waiting;
    for (std::size_t i = 0; i < requests; ++i) {
        waiting.push_back(std::make_unique<RawClient>(address));
        waiting.back()->send(post("/wait", bodyBytes));
    }
    std::this_thread::sleep_for(300ms);
    letWaitingOnesThrough();
    std::size_t answered = 0;
    for (const auto& client : waiting) answered += client->status(5s) == 200;
    EXPECT_EQ(answered, requests);
}

// A body longer than its kind may take is refused as soon as the head says so, before any of it is read: a crowd of
// them costs the light requests nothing.
TEST_F(FrugalServerTest, ABodyTooLongForItsKindIsRefusedBeforeItIsRead) {
    const std::string tooLong = std::to_string(lightBodyBytes + 1);
    const std::string heads[] = {
        "POST /light HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " + tooLong + "\r\n\r\n",
        "POST /light HTTP/1.1\r\nContent-Length: " + tooLong + "\r\nExpect: 100-continue\r\n\r\n",
        "POST /light HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + fmt::format("{:x}\r\n", lightBodyBytes + 1),
        "POST /light HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
            fmt::format("{:x}\r\n{}\r\n2\r\n", lightBodyBytes, std::string(lightBodyBytes, ' ')),
    };
    for (const std::string& head : heads) {
        const RawClient client(address);
        client.send(head);
        EXPECT_EQ(client.status(5s), 413) << head.substr(0, 80);
    }
    EXPECT_EQ(ask("/light"), 200);

    const RawClient costly(address);
    costly.send(post("/change", lightBodyBytes + 1));
    EXPECT_EQ(costly.status(5s), 200) << "a costly kind takes longer bodies";
}

}  // namespace

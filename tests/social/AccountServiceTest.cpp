#include "platform/backend/AccountService.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

#include "Servers.h"
#include "platform/Device.h"
#include "platform/backend/Wire.h"
#include "platform/net/Web.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "support/PlatformTest.h"
#include "support/RawClient.h"

namespace {

using std::chrono::steady_clock;

std::string post(const std::string& operation, const std::string& body) {
    return fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        operation, body.size(), body);
}

/// Clients that have each sent their request, and wait for its answer or never read it.
using Crowd = std::vector<std::unique_ptr<RawClient>>;

void addToCrowd(Crowd& crowd, const std::string& address, const std::string& request, int clients) {
    for (int i = 0; i < clients; ++i) {
        crowd.push_back(std::make_unique<RawClient>(address));
        crowd.back()->send(request);
    }
}

/// Whether plain events sent now, side by side, are each answered while the crowd, whose requests went first, is still
/// being answered: so that they waited for none of the crowd's work. How quickly is the benchmark's to say, not a
/// test's.
testing::AssertionResult answersEventsBefore(const Crowd& crowd, const std::string& address, int events = 1) {
    Crowd plain;
    addToCrowd(plain, address, post("event", R"({"name":"x","dimensions":{}})"), events);
    for (const auto& client : plain)
        if (const int status = client->status(std::chrono::seconds(60)); status != 200)
            return testing::AssertionFailure() << "an event got " << status;
    const auto waiting =
        std::count_if(crowd.begin(), crowd.end(), [](const auto& client) { return !client->hasHeardBack(); });
    if (waiting > 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "all " << crowd.size() << " of the crowd were answered first";
}

std::map<int, int> statusesOf(const Crowd& crowd) {
    std::map<int, int> statuses;
    for (const auto& client : crowd) ++statuses[client->status()];
    return statuses;
}

/// The fields of a record as large as records allow, 4,700 of them, each holding 1000 and the round.
std::string fieldsOfRound(int round) {
    std::string fields;
    for (int field = 0; field < 4700; ++field)
        fields += fmt::format(R"({}"f{}":{})", field ? "," : "", field, 1000 + round);
    return R"("fields":{)" + fields + "}";
}

/// The round that all of the record's fields hold, or -1 when they do not all hold the same one.
int roundOf(const Wire::Json& record) {
    const int round = record.value("f0", 0) - 1000;
    const auto items = record.items();
    const bool whole = record.size() == 4700 && std::all_of(items.begin(), items.end(), [&](const auto& field) {
                           return field.value() == 1000 + round;
                       });
    return whole ? round : -1;
}

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    return missing ? 0 : size;
}

class AccountServiceTest : public PlatformTest {
protected:
    std::string join(const std::string& name) {
        const std::string credentials = fmt::format(R"({{"username":"{}","password":"open sesame"}})", name);
        EXPECT_EQ(service.handle("signup", credentials).status, AccountService::Ok);
        const std::string answer = service.handle("login", credentials).json;
        return answer.substr(answer.find("session\":\"") + 10, 64);
    }

    AccountService::Reply ask(const char* operation, const std::string& session, const std::string& rest = "\"x\":0") {
        return service.handle(operation, fmt::format(R"({{"session":"{}",{}}})", session, rest));
    }

    const std::string file = Device::dataFolder() + "/service.db";
    AccountService service{file, Secrets::Cost::Light};
};

TEST_F(AccountServiceTest, BadRequestsGetAnErrorAndChangeNothing) {
    const std::string ann = join("ann");
    ask("save", ann, R"("fields":{"level1":5})");

    const std::tuple<const char*, std::string, std::string, int> requests[] = {
        {"save", "guessed", R"("fields":{"level1":1})", 401},
        {"save", "", R"("username":"ann","fields":{"level1":1})", 401},
        {"save", ann, R"("fields":{"level1":1,"bad":[1]})", 400},
        {"save", ann, R"("fields":{"level1":4294967296})", 400},
        {"save", ann, R"("fields":{"level1":1)", 400},
        {"save", ann, R"("fields":{"deep":)" + std::string(30000, '[') + std::string(30000, ']') + "}", 400},
        {"save", ann, R"("fields":{"level1":1,"long":")" + std::string(63000, 'x') + "\"}", 413},
        {"signup", "", R"("username":"ann","password":"mine now")", 409},
        {"signup", "", R"("username":7,"password":"x")", 400},
        {"login", "", R"("username":"ann","password":"mine now")", 401},
        {"login", "", R"("username":"' OR 1=1 --","password":"open sesame")", 401},
        {"query", "", R"("class":"User")", 401},
        {"event", "", R"("name":"x","dimensions":{"level":1})", 400},
        {"event", "", R"("name":"x","dimensions":{")" + std::string(300, 'n') + R"(":"1"})", 400},
        {"event", "", R"("name":"x","dimensions":{"d":")" + std::string(AccountService::largestEvent, 'x') + "\"}",
         413},
        {"drop", ann, R"("x":0)", 404},
    };
    for (const auto& [operation, session, rest, status] : requests) {
        EXPECT_EQ(ask(operation, session, rest).status, status) << rest.substr(0, 60);
    }
    EXPECT_EQ(ask("fetch", ann).json, R"({"record":{"level1":5}})");
    EXPECT_EQ(ask("query", ann, R"("class":"User","having":"long")").json, R"({"results":[]})");
}

// The name and the dimensions of an event are short texts, which a client may escape all through.
TEST_F(AccountServiceTest, TheLargestEventThatCanBeCountedIsTaken) {
    std::string escaped;
    for (int character = 0; character < 256; ++character) escaped += "\\u0041";
    std::string dimensions;
    for (int dimension = 0; dimension < 8; ++dimension)
        dimensions += fmt::format(R"({}"{}{}":"{}")", dimension ? "," : "", dimension, escaped.substr(6), escaped);
    const std::string event = fmt::format(R"({{"name":"{}","dimensions":{{{}}}}})", escaped, dimensions);
    ASSERT_GT(event.size(), AccountService::largestEvent * 3 / 4);
    EXPECT_EQ(service.handle("event", event).status, AccountService::Ok);
}

// Queries find their records through what each save notes of its fields, in a store made now and in one written before
// those notes were kept, alike.
TEST_F(AccountServiceTest, AQueryFindsTheUsersWhoseFieldsMeetItsConditionsAsTheyStandNow) {
    const std::string ann = join("ann");
    ask("save", ann, R"("fields":{"who":"ann","id":"a","level":3})");
    const std::string bob = join("bob");
    ask("save", bob, R"("fields":{"who":"bob","id":"b","flag":true})");
    ask("save", bob, R"("fields":{"id":7})");  // no longer a text that a query can look for
    const std::string cat = join("cat");
    ask("save", cat, R"("fields":{"who":"cat","id":"c","level":9})");
    ask("save", cat, R"("fields":{"id":"cc","level":10})");
    ask("save", join("dan"), fmt::format(R"("fields":{{"who":"dan","id":"{}"}})", std::string(257, 'd')));
    join("eve");  // saves nothing

    const std::pair<std::string, std::vector<std::string>> queries[] = {
        {R"("class":"User")", {"ann", "bob", "cat", "dan", ""}},
        {R"("class":"User","having":"level")", {"ann", "cat"}},
        {R"("class":"User","having":"flag")", {"bob"}},
        {R"("class":"User","having":"nobody")", {}},
        {R"("class":"User","having":"level","where":"id","isOneOf":["b","cc","a"])", {"ann", "cat"}},
        {R"("class":"User","where":"id","isOneOf":["b","c","7"])", {}},
        {R"("class":"User","where":"who","isOneOf":["dan","bob","bob"])", {"bob", "dan"}},
        {R"("class":"User","where":"who")", {}},
        {R"("class":"Other")", {}},
    };
    const auto answersAlike = [&](AccountService& answering, const std::string& store) {
        for (const auto& [query, found] : queries) {
            const AccountService::Reply reply =
                answering.handle("query", fmt::format(R"({{"session":"{}",{}}})", ann, query));
            const Wire::Json results = Wire::member(Wire::parse(reply.json), "results");
            std::vector<std::string> names;
            for (const Wire::Json& record : results) names.push_back(record.value("who", ""));
            EXPECT_EQ(names, found) << query << " in " << store;
        }
    };
    answersAlike(service, "a store made now");

    // As an earlier version wrote it: the same tables of records, accounts, sessions and events, and nothing else.
    const std::string earlier = Device::dataFolder() + "/earlier.db";
    std::filesystem::copy_file(file, earlier);
    std::filesystem::copy_file(file + "-wal", earlier + "-wal");
    Database(earlier).execute(
        "DROP TRIGGER record_fields_of_new_records; DROP TABLE record_fields; DROP INDEX records_by_class;"
        "PRAGMA user_version = 0");
    AccountService reopened(earlier, Secrets::Cost::Light);
    answersAlike(reopened, "a store written before");
    // And what it has built is kept with its saves from then on.
    reopened.handle("save", fmt::format(R"({{"session":"{}","fields":{{"id":"b"}}}})", bob));
    const std::string query = fmt::format(R"({{"session":"{}","class":"User","where":"id","isOneOf":["b"]}})", ann);
    EXPECT_NE(reopened.handle("query", query).json.find(R"("who":"bob")"), std::string::npos);
}

TEST_F(AccountServiceTest, NeitherPasswordNorSessionIsStored) {
    const std::string session = join("annabel");
    const std::string stored = *Files::read(file) + Files::read(file + "-wal").value_or("");
    EXPECT_NE(stored.find("annabel"), std::string::npos);
    EXPECT_EQ(stored.find("open sesame"), std::string::npos);
    EXPECT_EQ(stored.find(session), std::string::npos);
}

// Queries that always overlap leave SQLite's own checkpoints no moment without a reader, so that the store's log would
// grow with every save. It must stay short, and every query must still see each save answered before it began, whole.
TEST_F(AccountServiceTest, QueriesThatAlwaysOverlapSavesKeepTheLogShortAndSeeWholeSavesSlow) {
    // Enough of the largest records that a query reads for longer than a save takes.
    constexpr int players = 40;
    constexpr int savers = 4;
    constexpr int rounds = 80;
    std::vector<std::string> sessions;
    for (int player = 0; player < players; ++player) {
        sessions.push_back(join(fmt::format("player{}", player)));
        ASSERT_EQ(ask("save", sessions.back(), fieldsOfRound(0)).status, AccountService::Ok);
    }
    std::array<std::atomic<int>, savers> answeredRounds{};
    std::array<std::uintmax_t, savers> longestLogs{};
    std::atomic<int> wrong = 0;
    {
        // One more than it reads with at once, so that the service is always reading.
        std::vector<std::jthread> askers;
        for (int asker = 0; asker <= AccountService::mostReadsAtOnce; ++asker)
            askers.emplace_back([&, asker](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    if (asker > 0) {
                        // Reads every record and finds none.
                        if (ask("query", sessions[0], R"("class":"User","having":"nobody")").json !=
                            R"({"results":[]})")
                            ++wrong;
                        continue;
                    }
                    std::array<int, savers> answeredBefore{};
                    for (int saver = 0; saver < savers; ++saver) answeredBefore[saver] = answeredRounds[saver];
                    const Wire::Json list = Wire::parse(ask("query", sessions[0], R"("class":"User")").json);
                    const Wire::Json& records = Wire::member(list, "results");
                    if (records.size() != players) ++wrong;
                    for (int saver = 0; saver < savers && saver < static_cast<int>(records.size()); ++saver)
                        if (roundOf(records[saver]) < answeredBefore[saver]) ++wrong;
                }
            });
        std::vector<std::jthread> saving;
        for (int saver = 0; saver < savers; ++saver)
            saving.emplace_back([&, saver] {
                for (int round = 1; round <= rounds; ++round) {
                    if (ask("save", sessions[saver], fieldsOfRound(round)).status == AccountService::Ok)
                        answeredRounds[saver] = round;
                    else
                        ++wrong;
                    longestLogs[saver] = std::max(longestLogs[saver], sizeOf(file + "-wal"));
                }
            });
    }
    EXPECT_EQ(wrong.load(), 0);
    // The log is emptied once it passes some 4 MiB; left alone it would grow to some 20 MiB here.
    EXPECT_LT(*std::max_element(longestLogs.begin(), longestLogs.end()), 8u << 20);
}

// A server stopped by a signal leaves its log behind, however long, for the next one to read and to go on from.
TEST_F(AccountServiceTest, ALogLeftBehindIsCopiedIntoTheStoreAndEmptiedWhenTheStoreIsOpened) {
    const std::string session = join("ann");
    for (int round = 1; round <= 30; ++round) ask("save", session, fieldsOfRound(round));
    const std::string earlier = Device::dataFolder() + "/earlier.db";
    std::filesystem::copy_file(file, earlier);
    std::filesystem::copy_file(file + "-wal", earlier + "-wal");
    ASSERT_GT(sizeOf(earlier + "-wal"), 1u << 20);

    AccountService reopened(earlier, Secrets::Cost::Light);
    EXPECT_EQ(sizeOf(earlier + "-wal"), 0u);
    const std::string fetched = reopened.handle("fetch", fmt::format(R"({{"session":"{}"}})", session)).json;
    EXPECT_EQ(roundOf(Wire::member(Wire::parse(fetched), "record")), 30);
}

// A read that another program holds open cannot be waited for: the saves go on into the log meanwhile, and the log is
// emptied once the read has ended, with no save needed to set that off.
TEST_F(AccountServiceTest, AReadHeldOutsideHoldsUpNoSaveAndTheLogIsEmptiedOnceItHasEnded) {
    const std::string session = join("ann");
    for (const bool writable : {true, false}) {
        {
            Database outside(file, writable ? Database::Access::Write : Database::Access::Read);
            outside.execute("BEGIN");
            outside.prepare("SELECT count(*) FROM events").step();
            for (int round = 1; round <= 80; ++round)
                ASSERT_EQ(ask("save", session, fieldsOfRound(round)).status, AccountService::Ok);
            EXPECT_GT(sizeOf(file + "-wal"), 4u << 20) << "the log that the read still uses is kept";
            outside.execute("COMMIT");
        }
        EXPECT_TRUE(eventually([&] { return sizeOf(file + "-wal") == 0; })) << (writable ? "read-write" : "read-only");
        EXPECT_EQ(roundOf(Wire::member(Wire::parse(ask("fetch", session).json), "record")), 80);
    }
}

TEST_F(AccountServiceTest, TheServerRefusesAnOversizedRequest) {
    const BackendProcess server;
    std::optional<int> status;
    Web::postJson(Scenes::create("Asker"), server.address + "/api/signup",
                  R"({"username":"ann","password":"x"})" + std::string(AccountService::largestRequest, ' '),
                  [&](const WebResponse& response) { status = response.status; });
    ASSERT_TRUE(eventually([&] { return status.has_value(); }));
    EXPECT_EQ(status, AccountService::TooLarge);
}

TEST_F(AccountServiceTest, TheServerRefusesWhatTheServiceRefusesAndReadsChunks) {
    const BackendProcess server;
    const std::string chunked =
        "POST /api/event HTTP/1.1\r\nContent-Type: application/json\r\n"
        "Transfer-Encoding: chunked\r\n\r\n";
    const std::string event = R"({"name":"x","dimensions":{}})";
    const std::string huge = std::string(AccountService::largestRequest, ' ');
    // A log-in that another reading might take for a light request, or the other way round.
    const std::string logIn = post("login", R"({"username":"ann","password":"x"})");
    const auto withLine = [](std::string request, const std::string& line) {
        return request.replace(0, request.find("\r\n"), line);
    };
    const auto withHeader = [](std::string request, const std::string& header) {
        return request.insert(request.find("\r\n") + 2, header + "\r\n");
    };
    const auto withLineFeedsAlone = [](std::string request) {
        for (std::size_t end = request.find("\r\n"); end != std::string::npos; end = request.find("\r\n", end))
            request.erase(end, 1);
        return request;
    };
    // The game sends no trailers, so only their form is looked at.
    const auto withTrailers = [&](const std::string& trailers) {
        return chunked + fmt::format("{:x}\r\n{}\r\n0\r\n{}\r\n", event.size(), event, trailers);
    };
    const std::pair<std::string, int> requests[] = {
        {post("event", event), 200},
        {logIn, 401},
        {withLine(logIn, "POST /api/login#x HTTP/1.1"), 400},
        {withLine(logIn, "POST  /api/login HTTP/1.1"), 400},
        {withLine(logIn, "POST /api/login  HTTP/1.1"), 400},
        {withLine(logIn, "POST\t/api/login HTTP/1.1"), 400},
        {withLine(logIn, "POST /api/log%69n HTTP/1.1"), 404},
        {withHeader(post("event", event), "Transfer-Encoding: chunked"), 400},
        {withHeader(post("event", event), "Content-Length: 2"), 400},
        {withHeader(post("event", event), " folded"), 400},
        {withHeader(post("event", event), "X-Odd: a\nb"), 400},
        {chunked + fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", event.size(), event), 200},
        {withTrailers("X-Sum: 1\r\n"), 200},
        {withTrailers("X-Sum\r\n"), 400},
        {withTrailers(": 1\r\n"), 400},
        {withTrailers(std::string("X-S\0m: 1\r\n", 10)), 400},
        {withTrailers("X-Sum: 1\r\n folded\r\n"), 400},
        {withTrailers("X-Sum : 1\r\n"), 400},
        {withTrailers("0\r\n"), 400},
        {withLineFeedsAlone(post("event", event)), 400},
        {withHeader(post("event", event), "X-Odd: a\rb"), 400},
        {chunked + fmt::format("{:x}\n{}\r\n0\r\n\r\n", event.size(), event), 400},
        {chunked + fmt::format("{:x}\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n", event.size(), event, huge.size(), huge), 413},
        {post("save", R"({"session":"guessed","fields":{"level1":1}})"), 401},
        {post("save", R"({"username":"ann","fields":{"level1":1}})"), 401},
        {post("event", R"({"name":"x","dimensions":)"), 400},
        {"GET /api/event HTTP/1.1\r\n\r\n", 400},
        {"POST /api/event HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\n{}", 400},
    };
    std::signal(SIGPIPE, SIG_IGN);
    // Several of each at once, so that answers and refusals go out side by side.
    std::vector<std::pair<std::unique_ptr<RawClient>, int>> clients;
    for (int round = 0; round < 4; ++round) {
        for (const auto& [request, status] : requests) {
            clients.emplace_back(std::make_unique<RawClient>(server.address), status);
            clients.back().first->send(request);
        }
    }
    for (std::size_t i = 0; i < clients.size(); ++i)
        EXPECT_EQ(clients[i].first->status(), clients[i].second)
            << requests[i % std::size(requests)].first.substr(0, 120);
}

TEST_F(AccountServiceTest, AClientThatWaitsToSendItsBodyIsToldToGoOnOnce) {
    const BackendProcess server;
    const std::string body = R"({"name":"x","dimensions":{}})";
    const std::string request = post("event", body);
    const RawClient client(server.address);
    const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
    client.send(request.substr(0, request.size() - body.size() - 2) + "Expect: 100-continue\r\n\r\n");
    EXPECT_EQ(client.answer(std::chrono::seconds(2), goOn.size()), goOn);
    client.send(body);
    const std::string answer = client.answer();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK")) << answer;
}

TEST_F(AccountServiceTest, TricklingAndHashingClientsKeepNoOneElseWaitingSlow) {
    const BackendProcess server;
    httplib::Client plain(server.address);

    // Each sends a byte in turn, one every 100 ms, so that none of their requests would be whole for some 13 seconds.
    Crowd tricklers;
    for (int i = 0; i < 64; ++i) tricklers.push_back(std::make_unique<RawClient>(server.address));
    const std::jthread trickle([&](const std::stop_token& stop) {
        const std::string request = post("event", R"({"name":"slow","dimensions":{}})");
        for (std::size_t byte = 0; !stop.stop_requested() && byte < request.size(); ++byte) {
            for (const auto& client : tricklers) client->send(request.substr(byte, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(answersEventsBefore(tricklers, server.address));

    const std::string credentials = R"({"username":"ann","password":"open sesame"})";
    EXPECT_TRUE(plain.Post("/api/signup", credentials, "application/json"));
    Crowd guessers;
    addToCrowd(guessers, server.address, post("login", R"({"username":"ann","password":"guess"})"), 32);
    EXPECT_TRUE(answersEventsBefore(guessers, server.address));
    for (const auto& guesser : guessers) EXPECT_EQ(guesser->status(), 401);

    // A request that has not come in whole within five seconds is turned away, however slowly it came; the client
    // waits for that no longer than its own request would still take.
    for (const auto& client : tricklers) EXPECT_EQ(client->status(), 408);
}

TEST_F(AccountServiceTest, TheServerDoesNotReadEndlessHeaders) {
    const BackendProcess server;
    std::signal(SIGPIPE, SIG_IGN);  // the server hangs up while the client still writes
    httplib::Client client(server.address);
    const auto signUp = [&](const char* name, int headerCount) {
        httplib::Headers headers;
        for (int i = 0; i < headerCount; ++i) headers.emplace("Padding", std::string(1000, 'x'));
        const std::string body = fmt::format(R"({{"username":"{}","password":"x"}})", name);
        const httplib::Result answer = client.Post("/api/signup", headers, body, "application/json");
        return answer && answer->status == AccountService::Ok;
    };
    EXPECT_FALSE(signUp("ann", 100));
    EXPECT_TRUE(signUp("ann", 5));
}

/// The real server with a player list as large as records allow: a hundred players of 4,700 fields each.
class ServerUnderAttackTest : public PlatformTest {
protected:
    static constexpr int players = 100;

    // Made with the service itself in the server's file before the server opens it, which is far quicker than through
    // the server, whose hashes are costly by design.
    static std::string fillPlayerList() {
        AccountService service(Device::dataFolder() + "/server.db", Secrets::Cost::Light);
        const std::string fields = fieldsOfRound(0);
        std::string answer;
        for (int player = 0; player < players; ++player) {
            const std::string credentials = fmt::format(R"({{"username":"player{}","password":"x"}})", player);
            service.handle("signup", credentials);
            answer = service.handle("login", credentials).json;
            const std::string session = answer.substr(answer.find("session\":\"") + 10, 64);
            EXPECT_EQ(service.handle("save", fmt::format(R"({{"session":"{}",{}}})", session, fields)).status,
                      AccountService::Ok);
        }
        return answer.substr(answer.find("session\":\"") + 10, 64);
    }

    /// Three plain events at once, each answered while the crowd is still being answered.
    void expectEventsBefore(const Crowd& crowd, const std::string& label) const {
        EXPECT_TRUE(answersEventsBefore(crowd, server.address, 3)) << label;
    }

    /// Runs the attack on that many threads, each again and again until one is answered wrong, and meanwhile asks for
    /// plain events, each answered before the player lists that a crowd asked for just before them.
    void holdsOut(const std::string& attack, int threads, const std::function<void()>& attackOnce) {
        {
            std::vector<std::jthread> attackers;
            for (int i = 0; i < threads; ++i)
                attackers.emplace_back([&](const std::stop_token& stop) {
                    while (!stop.stop_requested() && wrong == 0) attackOnce();
                });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            Crowd listers;
            addToCrowd(listers, server.address, listRequest(), 16);
            expectEventsBefore(listers, attack);
        }
        EXPECT_LT(server.peakMebibytes(), 200) << attack;
    }

    std::string listRequest(const std::string& header = "") const {
        std::string request = post("query", fmt::format(R"({{"session":"{}","class":"User"}})", session));
        if (!header.empty()) request.insert(request.find("\r\n") + 2, header + "\r\n");
        return request;
    }

    /// Asks for the player list with a header of the client's choosing. The answer must be the list, whole and
    /// plain, or the asking is counted as done wrong.
    std::function<void()> asksForTheList(const std::string& header) {
        return [this, request = listRequest(header)] {
            const RawClient client(server.address);
            client.send(request);
            const std::string answer = client.answer(std::chrono::seconds(5), 2 * listSize);
            const std::size_t bodyAt = answer.find("\r\n\r\n") + 4;
            const bool whole = answer.starts_with("HTTP/1.1 200") && answer.size() - bodyAt == listSize &&
                               answer.compare(bodyAt, 13, R"({"results":[{)") == 0;
            if (!whole) ++wrong;
        };
    }

    const std::string session = fillPlayerList();
    const BackendProcess server;
    /// Signed up through the server, so that each wrong guess costs a hash at the server's own cost.
    const bool annJoined =
        httplib::Client(server.address)
            .Post("/api/signup", R"({"username":"ann","password":"open sesame"})", "application/json")
            ->status == AccountService::Ok;
    const std::string guess = post("login", R"({"username":"ann","password":"guess"})");
    const std::size_t listSize = AccountService(Device::dataFolder() + "/server.db", Secrets::Cost::Light)
                                     .handle("query", fmt::format(R"({{"session":"{}","class":"User"}})", session))
                                     .json.size();
    std::atomic<int> wrong = 0;
};

// One request that asks for much must get as much as any other: the protocol has no use for ranges or compression,
// and a list of the largest records is as cheap to send as it is to read.
TEST_F(ServerUnderAttackTest, TheLargestListIsSentWholeAndPlainToManyAtOnceSlow) {
    std::string ranges = "Range: bytes=0-";
    for (int range = 1; range < 2700; ++range) ranges += ",0-";
    const std::tuple<const char*, std::string, int> attacks[] = {
        {"thousands of overlapping ranges", ranges, 4},
        {"compression at its slowest", "Accept-Encoding: br", 8},
        {"the list again and again", "", 4},
    };
    for (const auto& [attack, header, threads] : attacks) {
        holdsOut(attack, threads, asksForTheList(header));
        EXPECT_EQ(wrong.exchange(0), 0) << attack;
    }

    // The answers of clients that ask and never read wait in the server's memory until their deadline.
    const std::string request = listRequest();
    Crowd idle;
    addToCrowd(idle, server.address, request, 64);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_LT(server.peakMebibytes(), 200) << "the list to clients that never read";
}

// Queries read the store on workers and connections of their own, so that a crowd that asks once each, whether it reads
// the answers or not, holds up no one else. Those past what the readers can take are told to come back.
TEST_F(ServerUnderAttackTest, ACrowdOfQueriesKeepsNoOneElseWaitingSlow) {
    const std::tuple<const char*, std::string, bool> crowds[] = {
        {"the list, read", listRequest(), true},
        {"the list, never read", listRequest(), false},
    };
    for (const auto& [crowd, request, reads] : crowds) {
        Crowd clients;
        addToCrowd(clients, server.address, request, 200);
        expectEventsBefore(clients, crowd);
        if (!reads) continue;
        std::map<int, int> statuses = statusesOf(clients);
        EXPECT_EQ(statuses[200] + statuses[503], 200) << crowd;
        EXPECT_GT(statuses[200], 0) << crowd;
        EXPECT_GT(statuses[503], 0) << crowd;
    }
    EXPECT_LT(server.peakMebibytes(), 200);
}

// Log-ins hash their passwords on workers of their own, and only while their clients wait for them, so that a crowd
// of them leaves room for everyone else.
TEST_F(ServerUnderAttackTest, LogInsInACrowdKeepNoOneElseWaitingSlow) {
    ASSERT_TRUE(annJoined);
    holdsOut("log-ins that a second reading might take for light requests", 64, [&] {
        const RawClient client(server.address);
        client.send(std::string(guess).replace(guess.find(' '), 11, " /api/login#x"));
        if (client.status() != AccountService::BadRequest) ++wrong;
    });
    EXPECT_EQ(wrong.exchange(0), 0);
    holdsOut("log-ins whose clients leave at once", 1, [&] {
        for (int i = 0; i < 10; ++i) RawClient(server.address).send(guess);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });

    // Those that cannot be hashed within a second or so are told to come back, at once.
    Crowd crowd;
    addToCrowd(crowd, server.address, guess, 64);
    std::map<int, int> statuses = statusesOf(crowd);
    EXPECT_EQ(statuses[401] + statuses[503], 64);
    EXPECT_GT(statuses[503], 0);
}

// Saves and fetches of the largest records wait for workers of their own, the saves for the store one after another.
// With every kind of costly request at once the server stays within its room.
TEST_F(ServerUnderAttackTest, CrowdsOfSavesAndOfEverythingKeepNoOneWaitingSlow) {
    ASSERT_TRUE(annJoined);
    const std::string save = post("save", fmt::format(R"({{"session":"{}",{}}})", session, fieldsOfRound(1)));
    const std::string fetch = post("fetch", fmt::format(R"({{"session":"{}"}})", session));
    {
        Crowd savers;
        addToCrowd(savers, server.address, save, 500);
        expectEventsBefore(savers, "saves");
        std::map<int, int> statuses = statusesOf(savers);
        EXPECT_EQ(statuses[200] + statuses[503], 500);
        EXPECT_GT(statuses[503], 0) << "those that would wait too long are told to come back";
    }
    Crowd everything;
    for (const auto& [request, clients] : {std::pair{listRequest(), 100}, {guess, 100}, {save, 150}, {fetch, 150}})
        addToCrowd(everything, server.address, request, clients);
    expectEventsBefore(everything, "everything at once");
    EXPECT_LT(server.peakMebibytes(), 200);
}

TEST_F(ServerUnderAttackTest, RequestsThatDripInCostLittleToReadSlow) {
    // Each carriage return is a place where the head's end might begin, for a reader that looks for it again from the
    // top with every byte. The bytes drip until just before the server would turn the requests away, at five seconds.
    const std::string head =
        "POST /api/event HTTP/1.1\r\nContent-Type: application/json\r\nX-Padding: " + std::string(79000, '\r');
    const std::size_t sentAtOnce = 78000;
    Crowd drippers;
    addToCrowd(drippers, server.address, head.substr(0, sentAtOnce), 505);
    {
        const std::jthread drip([&](const std::stop_token& stop) {
            const auto until = steady_clock::now() + std::chrono::milliseconds(4500);
            for (std::size_t byte = sentAtOnce;
                 byte < head.size() && !stop.stop_requested() && steady_clock::now() < until; ++byte)
                for (const auto& dripper : drippers) dripper->send(std::string_view(head).substr(byte, 1));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        expectEventsBefore(drippers, "long headers that drip in");
    }
    EXPECT_LT(server.peakMebibytes(), 200);
}

}  // namespace

// crumbleton-backend: the game's account service as a web server. See docs/backend.md.

#include <malloc.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "FrugalServer.h"
#include "platform/backend/AccountService.h"

namespace {

using Request = FrugalServer::Request;

constexpr std::string_view apiPath = "/api/";
constexpr std::size_t roomForHeaders = 16 << 10;
constexpr std::size_t roomForHead = 1 << 10;
// The kinds of costly request, each with its crew in `limits.costly`.
enum Costly : std::size_t { Hashing, Reading, Records };

const FrugalServer::Limits limits{
    .mostBytes = AccountService::largestRequest + roomForHeaders,
    // Events, which a crowd of large bodies would otherwise keep waiting behind their reading.
    .mostBodyBytes = AccountService::largestRequestOf("event"),
    .mostWait = std::chrono::seconds(5),
    .mostConnections = 512,
    .workers = 8,
    .costly =
        {
            // The last of them waits for some 17 hashes, a second or two at the server's cost. Each holds its hash,
            // and a log-in's answer holds the record.
            {.workers = AccountService::mostHashesAtOnce,
             .mostWaiting = 32,
             .mostBytesEach = Secrets::strongHashBytes + AccountService::largestAnswer + roomForHead,
             .mostBodyBytes = AccountService::largestRequest},
            // The last of them waits for some 16 queries, about a second even when each looks into every record. A
            // query gathers its records before it makes its answer of them, so it holds a list twice over at most.
            {.workers = AccountService::mostReadsAtOnce,
             .mostWaiting = 32,
             .mostBytesEach = 2 * AccountService::largestList + roomForHead,
             .mostBodyBytes = AccountService::largestRequest},
            // Saves and fetches of a record, which the store answers one after another. The last of them waits for
            // some 200 merges of the largest records, about a second.
            {.workers = 2,
             .mostWaiting = 200,
             .mostBytesEach = AccountService::largestAnswer + roomForHead,
             .mostBodyBytes = AccountService::largestRequest},
        },
    // Two hashes at once, and beside them room for a few of the largest player lists; with the 20 MiB or so that
    // the process holds besides, under 200 MiB.
    .roomBytes = 150 << 20,
};

/// The operation that a request asks for, or nothing when it is not a JSON post to one.
std::optional<std::string_view> operationOf(const Request& request) {
    const std::string_view path = request.path;
    if (request.method != "POST" || !path.starts_with(apiPath) || !request.contentType.starts_with("application/json"))
        return std::nullopt;
    return path.substr(apiPath.size());
}

// Log-ins and sign-ups wait for a hasher, queries for a reader, and saves and fetches for the store, on workers of
// their own, so that the other requests never wait behind them.
std::optional<std::size_t> crewOf(const Request& request) {
    const auto operation = operationOf(request);
    if (operation && AccountService::hashesPasswords(*operation)) return Hashing;
    if (operation && AccountService::readsMany(*operation)) return Reading;
    if (operation && AccountService::carriesRecord(*operation)) return Records;
    return std::nullopt;
}

FrugalServer::Answer answer(AccountService& service, const Request& request) {
    const auto operation = operationOf(request);
    if (!operation) return {AccountService::BadRequest, R"({"error":"post JSON to /api/OPERATION"})"};
    AccountService::Reply reply = service.handle(*operation, request.body);
    return {reply.status, std::move(reply.json)};
}

}  // namespace

int main(int argc, char** argv) try {
    std::string file;
    std::string host = "127.0.0.1";
    int port = 0;

    CLI::App options("Keeps Crumbleton's accounts, progress and analytics.");
    options.add_option("--db", file, "The database file; made when missing")->required();
    options.add_option("--port", port, "The port; 0 takes any free one")->required()->check(CLI::Range(0, 65535));
    options.add_option("--host", host, "The address to listen on")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    // Blocks larger than this, such as requests, records, lists and hashes, are mapped apart and given back the
    // moment they go. The allocator would otherwise keep what a crowd of the largest saves had held for other uses,
    // beside the room; by default it also raises this bound as soon as the first such block goes.
    mallopt(M_MMAP_THRESHOLD, 32 << 10);

    AccountService service(file, Secrets::Cost::Strong);
    FrugalServer server(
        limits, [&](const Request& request) { return answer(service, request); }, crewOf);
    const int bound = server.bindTo(host, port);
    if (bound < 0) {
        std::cerr << "Cannot listen on " << host << ':' << port << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "Listening on http://" << host << ':' << bound << std::endl;
    server.serve();
    std::cerr << "Cannot go on serving\n";
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "Cannot serve the accounts: " << error.what() << '\n';
    return EXIT_FAILURE;
}

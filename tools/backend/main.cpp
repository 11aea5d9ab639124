// crumbleton-backend: the game's account service as a web server. See docs/backend.md.

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "FrugalServer.h"
#include "platform/backend/AccountService.h"

namespace {

constexpr const char* jsonType = "application/json";
constexpr std::string_view apiPath = "/api/";
constexpr std::size_t roomForHeaders = 16 << 10;
constexpr FrugalServer::Limits limits{
    .mostBytes = AccountService::largestRequest + roomForHeaders,
    .mostWait = std::chrono::seconds(5),
    .mostConnections = 512,
    .workers = 8,
    .heavyWorkers = AccountService::mostHashesAtOnce,
};

// Log-ins and sign-ups wait for a hasher on workers of their own, so that the other requests never wait behind them.
// A target with escapes in it might spell one, so it goes with them.
bool mayHashPasswords(std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    return path.find('%') != std::string_view::npos ||
           (path.starts_with(apiPath) && AccountService::hashesPasswords(path.substr(apiPath.size())));
}

// Turned away before any of the body is read, so that only the size-limited route below reads one.
httplib::Server::HandlerResponse refuseOtherRequests(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && request.path.starts_with(apiPath) &&
        request.get_header_value("Content-Type").starts_with(jsonType)) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = AccountService::BadRequest;
    response.set_content(R"({"error":"post JSON to /api/OPERATION"})", jsonType);
    return httplib::Server::HandlerResponse::Handled;
}

void answer(AccountService& service, const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& readBody) {
    // Reading stops just past the limit, which is enough for the service to refuse the request.
    std::string body;
    const bool whole = readBody([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= AccountService::largestRequest;
    });
    if (!whole && body.size() <= AccountService::largestRequest) body.clear();

    const AccountService::Reply reply = service.handle(request.path.substr(apiPath.size()), body);
    response.status = reply.status;
    response.set_content(reply.json, jsonType);
}

int serve(AccountService& service, const std::string& host, int port) {
    FrugalServer server(limits, mayHashPasswords);
    server.set_socket_options([](socket_t socket) {
        // Not the library's default, which would let a second server share the port unnoticed.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_pre_routing_handler(refuseOtherRequests);
    server.Post(R"([\s\S]*)",
                [&](const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& readBody) { answer(service, request, response, readBody); });

    const int bound = server.bindTo(host, port);
    if (bound < 0) {
        std::cerr << "Cannot listen on " << host << ':' << port << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "Listening on http://" << host << ':' << bound << std::endl;
    return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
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

    AccountService service(file, Secrets::Cost::Strong);
    return serve(service, host, port);
} catch (const std::exception& error) {
    std::cerr << "Cannot serve the accounts: " << error.what() << '\n';
    return EXIT_FAILURE;
}

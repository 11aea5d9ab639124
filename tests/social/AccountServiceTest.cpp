#include "platform/backend/AccountService.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>

#include "Servers.h"
#include "platform/Device.h"
#include "platform/net/Web.h"
#include "platform/storage/Files.h"
#include "support/PlatformTest.h"

namespace {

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
        {"drop", ann, R"("x":0)", 404},
    };
    for (const auto& [operation, session, rest, status] : requests) {
        EXPECT_EQ(ask(operation, session, rest).status, status) << rest.substr(0, 60);
    }
    EXPECT_EQ(ask("fetch", ann).json, R"({"record":{"level1":5}})");
}

TEST_F(AccountServiceTest, AQueryFindsOnlyUsersWhoMeetBothConditions) {
    const std::string ann = join("ann");
    ask("save", ann, R"("fields":{"id":"a","level":3})");
    ask("save", join("bob"), R"("fields":{"id":"b"})");
    ask("save", join("cat"), R"("fields":{"id":"c","level":9})");

    EXPECT_EQ(ask("query", ann, R"("class":"User","having":"level","where":"id","isOneOf":["b","c"])").json,
              R"({"results":[{"id":"c","level":9}]})");
}

TEST_F(AccountServiceTest, NeitherPasswordNorSessionIsStored) {
    const std::string session = join("annabel");
    const std::string stored = *Files::read(file) + Files::read(file + "-wal").value_or("");
    EXPECT_NE(stored.find("annabel"), std::string::npos);
    EXPECT_EQ(stored.find("open sesame"), std::string::npos);
    EXPECT_EQ(stored.find(session), std::string::npos);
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

}  // namespace

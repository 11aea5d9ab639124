/*
 * Fuzzes both directions of the talk between game and backend. fuzzRequests() sends warped
 * requests straight to an account service and compares its records before and after each one,
 * while fuzzAnswers() tours the game on a transport that warps what comes back. Both rely on
 * warp(), which damages the parsed message first and its text afterwards.
 */
#include <fmt/core.h>

#include "platform/Device.h"
#include "platform/GameTime.h"
#include "platform/backend/AccountService.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Transport.h"
#include "platform/backend/Wire.h"
#include "playtest/Fuzz.h"
#include "playtest/Monkey.h"
#include "playtest/Progress.h"
#include "playtest/Rubbish.h"
#include "playtest/Sandbox.h"
#include "social/InitializeBackendUser.h"

namespace {

using Wire::Json;

std::string warp(Json message, Rubbish& rubbish) {
    // No blow at all is possible, so some messages pass unharmed and the paths that accept them
    // are tried too.
    for (int blows = rubbish.roll(3); blows > 0; --blows) rubbish.damage(message);
    std::string text = Wire::write(message);
    if (rubbish.oneIn(6)) rubbish.damage(text);
    // Puts deeply nested arrays in front of the last value and moves that value to a new key,
    // which keeps sound JSON sound: at depth 2, {"a":1} becomes {"a":[[]],"rest":1}. The brackets
    // alone can reach about 4/3 of largestRequest, so such requests fall on both sides of the
    // limit.
    if (const std::size_t colon = text.rfind("\":"); colon != std::string::npos && rubbish.oneIn(100)) {
        const std::size_t depth = rubbish.roll(AccountService::largestRequest * 2 / 3);
        text.insert(colon + 2, std::string(depth, '[') + std::string(depth, ']') + R"(,"rest":)");
    }
    return text;
}

/// A backend whose answers are warped on the way.
class WarpingTransport final : public Transport {
public:
    WarpingTransport(Rubbish& rubbish, int& answers) : rubbish_(rubbish), answers_(answers) {}

    void send(std::string operation, std::string json, Completion onDone) override {
        // A missing answer is warped as an empty object, so onDone gets a text in every case. The
        // callback uses this object, which must therefore outlive the requests under way.
        honest_->send(std::move(operation), std::move(json), [this, onDone](const std::optional<std::string>& answer) {
            ++answers_;
            onDone(warp(Wire::parse(answer.value_or("{}")), rubbish_));
        });
    }

private:
    Rubbish& rubbish_;
    int& answers_;
    std::unique_ptr<Transport> honest_ = inProcess(Device::dataFolder() + "/accounts.db", Pace::Lockstep);
};

void askSomething(Rubbish& rubbish) {
    Backend& backend = Backend::client();
    InitializeBackendUser& account = *InitializeBackendUser::mee;
    const Backend::Credentials credentials{"ann", "open sesame"};
    switch (rubbish.roll(5)) {
        case 0: return backend.signUp(backend, credentials);
        case 1: return backend.logIn(backend, credentials);
        case 2: return backend.find(backend, {}, [](const auto&) {});
        case 3: return account.SetStarsFromBackend();
        default: return account.saveUserDataToBackend(InitializeBackendUser::bestScoreKey(1 + rubbish.roll(3)), 100);
    }
}

}  // namespace

int fuzzRequests(FuzzRound round) {
    constexpr int requestCount = 1000;
    AccountService service(Device::dataFolder() + "/service.db", Secrets::Cost::Light);
    const auto join = [&](const char* name) {
        const std::string credentials = Wire::write({{"username", name}, {"password", "open sesame"}});
        service.handle("signup", credentials);
        return Wire::parse(service.handle("login", credentials).json).at("session");
    };
    // Ann's session is the one the samples carry. No sample uses Bob's, so his record must stay
    // empty, and his session serves to read everyone's records. Cat exists so that the login
    // sample can succeed; Dan is left out so that the signup sample can.
    const Json ann = join("ann"), bystander = join("bob");
    join("cat");
    const auto everyRecord = [&] {
        return service.handle("query", Wire::write({{"session", bystander}, {"class", "User"}})).json;
    };
    const std::pair<const char*, Json> samples[] = {
        {"signup", {{"username", "dan"}, {"password", "x"}, {"email", "dan@example.org"}}},
        {"login", {{"username", "cat"}, {"password", "open sesame"}}},
        {"save", {{"session", ann}, {"fields", {{"level1", 5}, {"myname", "ann"}, {"Android", true}}}}},
        {"fetch", {{"session", ann}}},
        {"query",
         {{"session", ann}, {"class", "User"}, {"having", "level1"}, {"where", "myname"}, {"isOneOf", {"ann"}}}},
        {"event", {{"name", "morvak"}, {"dimensions", {{"level", "1"}, {"etype", "LC"}}}}}};

    std::string records = everyRecord();
    for (int sent = 0; sent < requestCount; ++sent) {
        const auto& [usual, sample] = round.rubbish.pick(samples);
        // Now and then the body goes to an operation picked afresh, so that it may lack the fields
        // which that operation expects.
        const std::string operation = round.rubbish.oneIn(10) ? round.rubbish.pick(samples).first : usual;
        const std::string request = warp(sample, round.rubbish);
        const AccountService::Reply reply = service.handle(operation, request);
        // The records read after one request are the state before the next, so a single query per
        // round of the loop is enough. It has to come after handle().
        const std::string before = std::exchange(records, everyRecord());
        // A refusal is fine, but it must be a JSON object, must not be Broken and must leave the
        // records as they were.
        if (reply.status == AccountService::Broken || !Wire::parse(reply.json).is_object() ||
            (records != before && reply.status != AccountService::Ok))
            throw PlaytestFailure(fmt::format("{} {} was answered with {}", operation, request, reply.json));
    }
    // The loop lets an accepted request change records without asking whose they are; this catches
    // one that wrote to Bob's.
    if (service.handle("fetch", Wire::write({{"session", bystander}})).json != R"({"record":{}})")
        throw PlaytestFailure("somebody else's record has changed");
    return requestCount;
}

int fuzzAnswers(FuzzRound round) {
    constexpr int framesBetweenRequests = 20;
    int answers = 0;
    round.monkey.inventSave();
    Backend::connect(std::make_unique<WarpingTransport>(round.rubbish, answers));
    // The watcher keeps its own progress and replaces it at each check, so every check starts from
    // the previous one and not from the beginning of the tour.
    Player::setWatcher([&, progress = Progress::stored()]() mutable {
        if (GameTime::frame() % framesBetweenRequests != 0) return;
        progress = Progress::storedAfter(progress);
        askSomething(round.rubbish);
    });
    round.visitGame();
    // The watcher refers to this function's locals and must be gone before they are.
    Player::setWatcher({});
    return answers;
}

/*
 * Checks how stars, best scores, unlocked levels and the account's identity travel between the
 * local preferences and the backend. Most tests start the account component, wait for its log-in,
 * change a preference or a record field, and then compare the preferences, the current record or
 * the service's store. finishRequests() is the barrier between sending and checking. The backend
 * client, the preferences, the level count and the identity files are shared by the whole process,
 * so fixtures set them up, and tests reconnect or clear them to stand for a new launch. Canned
 * servers and a refusing transport supply the failures.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Servers.h"
#include "board/DruskLevelParserXML.h"
#include "metagame/LController.h"
#include "platform/Device.h"
#include "platform/backend/Analytics.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/Transport.h"
#include "platform/backend/Wire.h"
#include "platform/scene/MainLoop.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "social/InitializeBackendUser.h"
#include "social/StarsSync.h"
#include "support/PlatformTest.h"

namespace {

// Names both the preference and the record field. The value has one digit per level, the first
// level first: "0312" is none, three, one and two stars.
const std::string stars = "levelstarsdata_87";
const std::string unlocked = "levelsUnlock_87";

class AccountTest : public PlatformTest {
protected:
    // The count is static and some tests change it, so it is set again for each test. The
    // seven-digit star strings below rely on it.
    AccountTest() { LController::totallevels = 7; }

    // Returns after one step, when the log-in may still be on its way; logIn() waits for it.
    static void startAccount() {
        loadScene([](SceneObject& root) { root.addChild("Account").add<InitializeBackendUser>(); });
        step();
    }

    // The connection has to come first, since the account sends its requests to whichever backend
    // is connected when it starts.
    static void launchAgainst(const std::string& address) {
        Backend::connect(Transport::overHttp(address));
        startAccount();
    }

    /// Requests are served in order, so once this one is back all earlier ones are.
    static void finishRequests() {
        bool done = false;
        // The sign-up with empty credentials is only a marker in the queue. Whether it succeeds is
        // ignored; that it is answered is what counts.
        Backend::client().signUp(Backend::client(), {}, [&](bool) { done = true; });
        ASSERT_TRUE(eventually([&] { return done; }));
    }

    // Sends no log-in itself. It waits for the record that the account's own log-in brings, then
    // for the requests sent up to then, such as the save that follows a log-in.
    static void logIn() {
        ASSERT_TRUE(eventually([] { return InitializeBackendUser::currentRecord() != nullptr; }));
        finishRequests();
    }

    static InitializeBackendUser& account() { return *InitializeBackendUser::mee; }
    // Dereferences a pointer that is null until a log-in has succeeded, so call logIn() first.
    static const Record& record() { return *InitializeBackendUser::currentRecord(); }
};

TEST_F(AccountTest, ProgressGoesUpAndComesBackAfterThePreferencesAreDeleted) {
    const BackendProcess server;
    Prefs::setString(stars, "0312000");
    launchAgainst(server.address);
    logIn();
    Prefs::setInt(unlocked, 5);
    account().saveUserDataToBackend(unlocked, 5);
    account().saveUserDataToBackend("level4", 1200);
    finishRequests();

    Prefs::removeAll();
    // The merge takes the higher digit level by level: "1200000" here and "0312000" at the backend
    // give "1312000".
    Prefs::setString(stars, "1200000");
    launchAgainst(server.address);
    logIn();
    // A worse score than the 1200 on record, which has to stay both there and in the local list.
    // Scores count levels from one, so level4 is found at index 3.
    account().saveUserDataToBackend("level4", 900);

    EXPECT_EQ(Prefs::getString(stars), "1312000");
    EXPECT_EQ(Prefs::getInt(unlocked), 5);
    EXPECT_EQ(Prefs::getIntArray("HighScore"), (std::vector{0, 0, 0, 1200, 0, 0, 0}));
    EXPECT_EQ(record().integer("level4"), 1200);
    EXPECT_EQ(record().integer(unlocked), 5);
    EXPECT_EQ(record().text("myname"), "T" + Device::identifier()->substr(0, 14));
}

TEST_F(AccountTest, OpeningTheMapSendsNewStarsUp) {
    startGame();
    std::string won = Prefs::getString(stars);
    // Changes one digit and keeps the length. at() throws on an empty string, so the started game
    // must already have stored its stars.
    won.at(0) = '3';
    Prefs::setString(stars, won);
    tap("Menu_Play");
    EXPECT_TRUE(waitUntil([&] { return record().text(stars) == won; }));
}

TEST_F(AccountTest, TheNotificationSwitchAndTheLevelButtonsReachTheBackend) {
    startGame();
    for (const char* name : {"Menu_Play", "Setting_Btn", "Notific_On", "Setting_Close", "Level2"}) tap(name);

    Database store(Device::dataFolder() + "/accounts.db");
    // The row's values don't matter: step() is true as soon as one record matches. The switch is
    // read out of the JSON in the fields column.
    EXPECT_TRUE(store.prepare("SELECT 1 FROM records WHERE fields ->> 'pnid' = 'off'").step());
    EXPECT_TRUE(store.prepare("SELECT 1 FROM events WHERE name = 'Level2'").step());
}

TEST_F(AccountTest, TheUserNameIsNotThePasswordAndThePasswordIsNeverLogged) {
    startAccount();
    logIn();
    // Starts empty so that a missing answer differs from a refusal; an empty optional doesn't
    // equal false, and the check would fail.
    std::optional<bool> admitted;
    Backend::client().logIn(account(), {account().userId, account().userId}, [&](bool ok) { admitted = ok; });
    step();
    EXPECT_EQ(admitted, false);
    // Shows that the name does turn up in the log, which gives the absence of the password on the
    // next line its meaning.
    EXPECT_TRUE(wasLogged(account().userId));
    EXPECT_FALSE(wasLogged(Secrets::digest("account password", *Device::identifier())));
}

class IdentityTest : public AccountTest {
protected:
    IdentityTest() {
        // What an earlier install worked out on a machine without an identity: the same as a machine named after its
        // host.
        std::array<char, 256> host{};
        // Leaving out the last byte keeps a zero at the end even if the host name fills the
        // buffer.
        gethostname(host.data(), host.size() - 1);
        EXPECT_TRUE(Files::replace(Device::dataFolder() + "/host", host.data()));
        // With the host name as the machine's identity, identifier() yields what is derived from
        // it. The previous list is kept for the destructor.
        machineIdentityFiles_ = Device::setMachineIdentityFiles({Device::dataFolder() + "/host"});
        fromHostName = *Device::identifier();
        // From here on no identity file can be found, which is the state the tests start in.
        Device::setMachineIdentityFiles({Device::dataFolder() + "/missing"});
    }
    // The list outlives the fixture, so without this later tests would run without a machine
    // identity.
    ~IdentityTest() override { Device::setMachineIdentityFiles(machineIdentityFiles_); }

    std::string fromHostName;

private:
    std::vector<std::string> machineIdentityFiles_;
};

TEST_F(IdentityTest, WithoutAMachineIdentityEachInstallMakesARandomOneAndKeepsIt) {
    startAccount();
    logIn();
    const std::string identifier = *Device::identifier();
    EXPECT_NE(identifier, fromHostName);
    EXPECT_EQ(account().userId, "T" + identifier.substr(0, 14));

    const std::string kept = Device::dataFolder() + "/install-identity";
    // An exact comparison: one more permission bit, for the group or for others, fails it.
    EXPECT_EQ(std::filesystem::status(kept).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(Files::read(kept)->empty());

    // The next start finds the same account; another install on the machine makes one of its own.
    Prefs::removeAll();
    // With the preferences gone, the same name can only come from the kept file.
    startAccount();
    logIn();
    EXPECT_EQ(account().userId, "T" + identifier.substr(0, 14));
    // The identity belongs to the data folder, so another folder acts as another install.
    Device::setDataFolder(Device::dataFolder() + "/other");
    EXPECT_NE(Device::identifier(), identifier);
}

// What a kept identity can turn into on a player's machine. Each is left as it is, and the account waits for it.
TEST_F(IdentityTest, AKeptIdentityThatCannotBeReadIsNeverReplacedAndTheAccountWaitsForIt) {
    namespace fs = std::filesystem;
    const std::string kept = Device::dataFolder() + "/install-identity";
    startAccount();
    logIn();
    const std::string identity = Files::read(kept).value();
    const std::string name = account().userId;

    // Each pair holds the reason expected in the log and the step that brings it about. The last
    // one leaves a link to nothing: opening it reports a missing file although the folder does
    // have an entry of that name.
    const std::vector<std::pair<std::string, std::function<void()>>> unreadable = {
        {"it is empty", [&] { EXPECT_TRUE(Files::replace(kept, "")); }},
        {"Is a directory", [&] { fs::remove(kept), fs::create_directory(kept); }},
        {"No such file or directory", [&] { fs::remove_all(kept), fs::create_symlink(kept + "-moved", kept); }},
    };
    for (const auto& [why, makeUnreadable] : unreadable) {
        SCOPED_TRACE(why);
        makeUnreadable();
        // symlink_status() looks at the link itself. status() would follow it and report the
        // dangling link as not found.
        const auto before = fs::symlink_status(kept).type();
        // A fresh connection has nobody logged in; the record of the previous round would
        // otherwise still be there.
        Backend::connect(Transport::inProcess(Device::dataFolder() + "/accounts.db", Transport::Pace::Lockstep));
        startAccount();
        finishRequests();

        EXPECT_EQ(Device::identifier(), std::nullopt);
        EXPECT_EQ(InitializeBackendUser::currentRecord(), nullptr);
        EXPECT_TRUE(wasLogged(fmt::format("Cannot read the install's identity in {} ({})", kept, why)));
        EXPECT_EQ(fs::symlink_status(kept).type(), before);
        // The emptied file reads as "", while the directory and the dangling link can't be read at
        // all and give the fallback.
        EXPECT_EQ(Files::read(kept).value_or("unreadable"), fs::is_regular_file(kept) ? "" : "unreadable");

        // Once it can be read again, the map's next opening logs in to the same account.
        fs::remove_all(kept);
        EXPECT_TRUE(Files::replace(kept, identity));
        // Only the map's component is added here. The account isn't started again, so the log-in
        // has to come from this.
        Scenes::create("Map").add<StarsSync>();
        logIn();
        EXPECT_EQ(record().text("myname"), name);
    }
}

TEST(InstallIdentity, IsNeverReadableByOthersNotEvenWhileItIsWritten) {
    // Another user looks at the folder over and over, for the file that is written before it takes the identity's
    // name.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("identity-{}", getpid());
    std::filesystem::create_directories(folder);
    // The name that the watcher polls is the target's name with ".new" added. It has to match what
    // Files::replace() uses, or the watcher sees nothing.
    const std::string draft = folder / "install-identity.new";
    std::atomic<bool> done = false;
    std::atomic<int> seenByOthers = 0;
    std::thread watcher([&] {
        while (!done) {
            struct stat seen {};
            // The mask picks the bits of group and others: 0644 & 077 is 044 and counts, 0600 &
            // 077 is 0 and doesn't. A failing stat only means that there is no draft at that
            // moment.
            if (::stat(draft.c_str(), &seen) == 0 && (seen.st_mode & 077) != 0) ++seenByOthers;
        }
    });

    // A file created with mode 0666 becomes 0644 under this mask. A stricter inherited mask would
    // hide a draft that was created too open.
    const mode_t mask = umask(022);
    for (int time = 0; time < 300; ++time)
        EXPECT_TRUE(Files::replace(folder / "install-identity", "secret", Files::Readers::OwnerOnly));
    umask(mask);
    // Must precede the join, as the watcher loops until it sees this.
    done = true;
    watcher.join();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(seenByOthers, 0);
}

TEST_F(IdentityTest, AnAccountMadeFromTheHostNameGoesOnLoggingIn) {
    // Cut to 15 characters, the "T" and up to 14 of the identifier, like the names that the
    // account makes itself.
    const std::string name = ("T" + fromHostName).substr(0, 15);
    Backend::client().signUp(Backend::client(), {name, Secrets::digest("account password", fromHostName)});
    Backend::client().logIn(Backend::client(), {name, Secrets::digest("account password", fromHostName)});
    finishRequests();
    Backend::client().currentUser()->set("level4", 1200);
    Backend::client().save(Backend::client());
    finishRequests();
    // The name is all that this install remembers of the old account. From it the start has to
    // find its way back to the host name's identifier.
    Prefs::setString("userID", name);

    startAccount();
    logIn();
    EXPECT_EQ(record().integer("level4"), 1200);
    EXPECT_EQ(Device::identifier(), fromHostName);
}

TEST_F(AccountTest, OddRecordValuesNeverLowerLocalStars) {
    startAccount();
    logIn();
    // Level count, remote value and expected result, each merged with the local "0312". In the
    // first, 1203 against 0312 gives 1313, filled up and cut to seven levels. Characters that are
    // no star count, the 9 among them, and a number instead of text add nothing. With a level
    // count of 0 the local length still holds.
    const std::tuple<int, FieldValue, const char*> merges[] = {
        {7, std::string("120300000000"), "1313000"},
        {7, std::string("9z -\xff"), "0312000"},
        {7, 3333333, "0312000"},
        {0, std::string("1"), "1312"},
    };
    for (const auto& [levelCount, remote, merged] : merges) {
        LController::totallevels = levelCount;
        Prefs::setString(stars, "0312");
        Backend::client().currentUser()->set(stars, remote);
        account().SetStarsFromBackend();
        EXPECT_EQ(Prefs::getString(stars), merged);
    }
}

TEST_F(AccountTest, AShorterLevelFileCostsNoStarsHereOrAtTheBackend) {
    startAccount();
    logIn();
    LController::totallevels = 2;
    // Digit by digit the higher values are 3312210. Two levels would need only two digits, but the
    // result reaches as far as the last star, so only the final zero goes: "331221".
    Prefs::setString(stars, "3312000");
    Backend::client().currentUser()->set(stars, std::string("1100210"));
    account().SetStarsFromBackend();
    EXPECT_EQ(Prefs::getString(stars), "331221");
    EXPECT_EQ(record().text(stars), "331221");
}

TEST_F(AccountTest, OddRecordValuesNeverLowerLocalBestScores) {
    startAccount();
    logIn();
    Prefs::setIntArray("HighScore", {700, 700});
    // A lower score, a text, a level past the end of the two-entry list and a negative level. None
    // may change the list or make it grow.
    const Record remote{{{"level1", 600}, {"level2", std::string("lots")}, {"level3", 999}, {"level-1", 999}}};
    for (const auto& [key, value] : remote.fields) {
        Backend::client().currentUser()->set(key, value);
        account().saveUserDataToBackend(key, 100);
    }
    EXPECT_EQ(Prefs::getIntArray("HighScore"), (std::vector{700, 700}));
}

TEST_F(AccountTest, AFieldWithoutASaveOfItsOwnSurvivesAFetchAndTravelsWithTheNextSave) {
    Backend::connect(Transport::inProcess(Device::dataFolder() + "/own.db", Transport::Pace::Background));
    startAccount();
    logIn();
    Prefs::setInt(unlocked, 2);
    account().saveUserDataToBackend(unlocked, 2);
    // The answer carries the record as the service has it and must not wipe out the unlocked level
    // set just before.
    Backend::client().fetch(account());
    finishRequests();
    InitializeBackendUser::turnNotificationsOff();

    // Nothing local is left, so the values checked below must come from the store.
    Prefs::removeAll();
    Backend::connect(Transport::inProcess(Device::dataFolder() + "/own.db", Transport::Pace::Lockstep));
    startAccount();
    logIn();
    EXPECT_EQ(record().integer(unlocked), 2);
    EXPECT_EQ(record().text("pnid"), "off");
}

/// The service inside the game behind a server that is too busy for the first save it is sent. It turns that save
/// away, as the server does when too many saves are already waiting for it, and the refusal changes nothing. The
/// fields of each save sent are kept, so that a test can see what went out.
class BusyForTheFirstSave final : public Transport {
public:
    BusyForTheFirstSave(const std::string& file, std::optional<std::string> refusal)
        : service_(Transport::inProcess(file, Pace::Lockstep)), refusal_(std::move(refusal)) {}

    void send(std::string operation, std::string json, Completion onDone) override {
        if (operation == "save") {
            saves->push_back(Wire::write(Wire::member(Wire::parse(json), "fields")));
            // The refusal is posted instead of called from within send(), so the caller hears of
            // it after send() has returned. It is copied into the task, which then doesn't depend
            // on this object.
            if (saves->size() == 1) return MainLoop::post([onDone, refusal = refusal_] { onDone(refusal); });
        }
        service_->send(std::move(operation), std::move(json), std::move(onDone));
    }

    /// The fields of each save, as JSON.
    const std::shared_ptr<std::vector<std::string>> saves = std::make_shared<std::vector<std::string>>();

private:
    std::unique_ptr<Transport> service_;
    std::optional<std::string> refusal_;
};

/// The server's answer to a save that finds too many waiting: a 503 with this body.
const std::string tooBusy = R"({"error":"too many at once, try again soon"})";

/// The fields of the first record in the service's store.
Record storedRecord(const std::string& file) {
    Database store(file);
    auto rows = store.prepare("SELECT fields FROM records ORDER BY id");
    return rows.step() ? Wire::toRecord(Wire::parse(rows.text(0))) : Record{};
}

std::string asJson(const Record& record) {
    return Wire::write(Wire::fromRecord(record));
}

TEST_F(AccountTest, TheFieldsOfASaveThatABusyServerRefusedGoWithTheNextSave) {
    // Over the web a 503 reaches the client as no answer at all; the refusal's body is the same refusal, should it
    // ever reach the client as an answer.
    for (const std::optional<std::string>& refusal : {std::optional<std::string>(), std::optional(tooBusy)}) {
        SCOPED_TRACE(refusal.value_or("no answer"));
        // to_string() turns the bool into 0 or 1, so the rounds use busy0.db and busy1.db and
        // neither finds the other's records.
        const std::string file = Device::dataFolder() + "/busy" + std::to_string(refusal.has_value()) + ".db";
        auto transport = std::make_unique<BusyForTheFirstSave>(file, refusal);
        const auto saves = transport->saves;
        Backend::connect(std::move(transport));
        Backend& backend = Backend::client();
        backend.signUp(backend, {"busy", "secret"});
        backend.logIn(backend, {"busy", "secret"});
        finishRequests();
        ASSERT_NE(backend.currentUser(), nullptr);

        std::vector<bool> saved;
        const auto noteWhetherSaved = [&](bool succeeded) { saved.push_back(succeeded); };
        backend.currentUser()->set("level1", 100);
        backend.save(backend, noteWhetherSaved);
        finishRequests();
        backend.currentUser()->set("level2", 200);
        backend.save(backend, noteWhetherSaved);
        finishRequests();
        // Nothing has changed since the last successful save, so this one goes out with no fields:
        // "{}".
        backend.save(backend, noteWhetherSaved);
        finishRequests();

        EXPECT_EQ(saved, (std::vector{false, true, true}));
        const std::string both = R"({"level1":100,"level2":200})";
        // The refused save had level1 alone. The second repeats it next to level2, because a field
        // stays due until a save with it succeeds.
        EXPECT_EQ(*saves, (std::vector<std::string>{R"({"level1":100})", both, "{}"}));
        EXPECT_EQ(asJson(storedRecord(file)), both);
    }
}

TEST_F(AccountTest, ProgressThatABusyServerRefusedGoesUpWithTheNextSave) {
    const std::string file = Device::dataFolder() + "/accounts.db";
    auto transport = std::make_unique<BusyForTheFirstSave>(file, std::nullopt);
    const auto saves = transport->saves;
    Backend::connect(std::move(transport));
    Prefs::setString(stars, "0312000");
    // Set before the start, so that the save following the log-in already carries stars and
    // unlocked level.
    Prefs::setInt(unlocked, 3);
    startAccount();
    logIn();
    finishRequests();  // the fetch that follows the save

    // The save that follows the log-in is the one refused. The fetch after it keeps what is still to go.
    ASSERT_EQ(saves->size(), 1u);
    EXPECT_EQ(record().text(stars), "0312000");
    // Reports only a score, yet the stars, the unlocked level and the name from the refused save
    // must go along.
    account().saveUserDataToBackend("level2", 900);
    finishRequests();
    finishRequests();  // the fetch after it

    ASSERT_EQ(saves->size(), 2u);
    const Record stored = storedRecord(file);
    EXPECT_EQ(stored.text(stars), "0312000");
    EXPECT_EQ(stored.integer(unlocked), 3);
    EXPECT_EQ(stored.integer("level2"), 900);
    EXPECT_EQ(stored.text("myname"), account().userId);
    EXPECT_EQ(asJson(stored), asJson(record()));
}

TEST_F(AccountTest, AnalyticsEventsAreCounted) {
    DruskLevelParserXML::currentLevel = 1002;
    InitializeBackendUser::storeAnlyticsData("quits");
    InitializeBackendUser::storeAnlyticsData("quits");
    Analytics::customEvent("Level3");

    Database store(Device::dataFolder() + "/accounts.db");
    auto rows = store.prepare("SELECT group_concat(name || dimensions || count, ' ') FROM events");
    ASSERT_TRUE(rows.step());
    // Equal events share one row and raise its count, hence the 2. Level3 has no dimensions and
    // shows as {} with a count of 1.
    EXPECT_EQ(rows.text(0), R"(morvak{"etype":"quits","level":"1002"}2 Level3{}1)");
}

TEST_F(AccountTest, ABackendThatIsDownOrAnswersRubbishChangesNothing) {
    // One answer that isn't JSON, one whose record is a list instead of an object, and one that is
    // JSON but comes with status 500.
    const CannedServer prose("<html>Hello"), wrongShape(R"({"session":1,"record":[]})"), broken("{}", 500);
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string down = CannedServer("").address;
    Prefs::setString(stars, "0312000");

    for (const std::string& address : {down, prose.address, wrongShape.address, broken.address}) {
        launchAgainst(address);
        finishRequests();  // the sign-up
        finishRequests();  // the log-in that follows it
        account().saveUserDataToBackend("level1", 100);
        account().SetStarsFromBackend();
        EXPECT_EQ(InitializeBackendUser::currentRecord(), nullptr);
        EXPECT_EQ(Prefs::getString(stars), "0312000");
    }
}

TEST_F(AccountTest, AHangingBackendHoldsUpNeitherFramesNorQuitting) {
    const auto playAndQuit = [] {
        CannedServer server("", 200, CannedServer::Manner::Hangs);
        launchAgainst(server.address);
        // Exit code 0 requires that a request has reached the server, so the game really quits
        // with one unanswered.
        const bool asked = eventually([&] { return !server.targets().empty(); });
        // Game time: the whole run has to end within five seconds on the real clock.
        wait(60);
        std::exit(asked ? 0 : 1);
    };
    // A forked copy of this process would lack the threads that it has started, the web client's among them, and
    // would wait for them for ever as it quits. So the game that quits runs in a process started afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EXIT(playAndQuit(), testing::ExitedWithCode(0), "");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));  // a request may take 15
}

}  // namespace

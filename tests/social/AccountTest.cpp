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
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "social/InitializeBackendUser.h"
#include "social/StarsSync.h"
#include "support/PlatformTest.h"

namespace {

const std::string stars = "levelstarsdata_87";
const std::string unlocked = "levelsUnlock_87";

class AccountTest : public PlatformTest {
protected:
    AccountTest() { LController::totallevels = 7; }

    static void startAccount() {
        loadScene([](SceneObject& root) { root.addChild("Account").add<InitializeBackendUser>(); });
        step();
    }

    static void launchAgainst(const std::string& address) {
        Backend::connect(Transport::overHttp(address));
        startAccount();
    }

    /// Requests are served in order, so once this one is back all earlier ones are.
    static void finishRequests() {
        bool done = false;
        Backend::client().signUp(Backend::client(), {}, [&](bool) { done = true; });
        ASSERT_TRUE(eventually([&] { return done; }));
    }

    static void logIn() {
        ASSERT_TRUE(eventually([] { return InitializeBackendUser::currentRecord() != nullptr; }));
        finishRequests();
    }

    static InitializeBackendUser& account() { return *InitializeBackendUser::mee; }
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
    Prefs::setString(stars, "1200000");
    launchAgainst(server.address);
    logIn();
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
    won.at(0) = '3';
    Prefs::setString(stars, won);
    tap("Menu_Play");
    EXPECT_TRUE(waitUntil([&] { return record().text(stars) == won; }));
}

TEST_F(AccountTest, TheNotificationSwitchAndTheLevelButtonsReachTheBackend) {
    startGame();
    for (const char* name : {"Menu_Play", "Setting_Btn", "Notific_On", "Setting_Close", "Level2"}) tap(name);

    Database store(Device::dataFolder() + "/accounts.db");
    EXPECT_TRUE(store.prepare("SELECT 1 FROM records WHERE fields ->> 'pnid' = 'off'").step());
    EXPECT_TRUE(store.prepare("SELECT 1 FROM events WHERE name = 'Level2'").step());
}

TEST_F(AccountTest, TheUserNameIsNotThePasswordAndThePasswordIsNeverLogged) {
    startAccount();
    logIn();
    std::optional<bool> admitted;
    Backend::client().logIn(account(), {account().userId, account().userId}, [&](bool ok) { admitted = ok; });
    step();
    EXPECT_EQ(admitted, false);
    EXPECT_TRUE(wasLogged(account().userId));
    EXPECT_FALSE(wasLogged(Secrets::digest("account password", *Device::identifier())));
}

class IdentityTest : public AccountTest {
protected:
    IdentityTest() {
        // What an earlier install worked out on a machine without an identity: the same as a machine named after its
        // host.
        std::array<char, 256> host{};
        gethostname(host.data(), host.size() - 1);
        EXPECT_TRUE(Files::replace(Device::dataFolder() + "/host", host.data()));
        machineIdentityFiles_ = Device::setMachineIdentityFiles({Device::dataFolder() + "/host"});
        fromHostName = *Device::identifier();
        Device::setMachineIdentityFiles({Device::dataFolder() + "/missing"});
    }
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
    EXPECT_EQ(std::filesystem::status(kept).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(Files::read(kept)->empty());

    // The next start finds the same account; another install on the machine makes one of its own.
    Prefs::removeAll();
    startAccount();
    logIn();
    EXPECT_EQ(account().userId, "T" + identifier.substr(0, 14));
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

    const std::vector<std::pair<std::string, std::function<void()>>> unreadable = {
        {"it is empty", [&] { EXPECT_TRUE(Files::replace(kept, "")); }},
        {"Is a directory", [&] { fs::remove(kept), fs::create_directory(kept); }},
        {"No such file or directory", [&] { fs::remove_all(kept), fs::create_symlink(kept + "-moved", kept); }},
    };
    for (const auto& [why, makeUnreadable] : unreadable) {
        SCOPED_TRACE(why);
        makeUnreadable();
        const auto before = fs::symlink_status(kept).type();
        Backend::connect(Transport::inProcess(Device::dataFolder() + "/accounts.db", Transport::Pace::Lockstep));
        startAccount();
        finishRequests();

        EXPECT_EQ(Device::identifier(), std::nullopt);
        EXPECT_EQ(InitializeBackendUser::currentRecord(), nullptr);
        EXPECT_TRUE(wasLogged(fmt::format("Cannot read the install's identity in {} ({})", kept, why)));
        EXPECT_EQ(fs::symlink_status(kept).type(), before);
        EXPECT_EQ(Files::read(kept).value_or("unreadable"), fs::is_regular_file(kept) ? "" : "unreadable");

        // Once it can be read again, the map's next opening logs in to the same account.
        fs::remove_all(kept);
        EXPECT_TRUE(Files::replace(kept, identity));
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
    const std::string draft = folder / "install-identity.new";
    std::atomic<bool> done = false;
    std::atomic<int> seenByOthers = 0;
    std::thread watcher([&] {
        while (!done) {
            struct stat seen {};
            if (::stat(draft.c_str(), &seen) == 0 && (seen.st_mode & 077) != 0) ++seenByOthers;
        }
    });

    const mode_t mask = umask(022);
    for (int time = 0; time < 300; ++time)
        EXPECT_TRUE(Files::replace(folder / "install-identity", "secret", Files::Readers::OwnerOnly));
    umask(mask);
    done = true;
    watcher.join();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(seenByOthers, 0);
}

TEST_F(IdentityTest, AnAccountMadeFromTheHostNameGoesOnLoggingIn) {
    const std::string name = ("T" + fromHostName).substr(0, 15);
    Backend::client().signUp(Backend::client(), {name, Secrets::digest("account password", fromHostName)});
    Backend::client().logIn(Backend::client(), {name, Secrets::digest("account password", fromHostName)});
    finishRequests();
    Backend::client().currentUser()->set("level4", 1200);
    Backend::client().save(Backend::client());
    finishRequests();
    Prefs::setString("userID", name);

    startAccount();
    logIn();
    EXPECT_EQ(record().integer("level4"), 1200);
    EXPECT_EQ(Device::identifier(), fromHostName);
}

TEST_F(AccountTest, OddRecordValuesNeverLowerLocalStars) {
    startAccount();
    logIn();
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
    Backend::client().fetch(account());
    finishRequests();
    InitializeBackendUser::turnNotificationsOff();

    Prefs::removeAll();
    Backend::connect(Transport::inProcess(Device::dataFolder() + "/own.db", Transport::Pace::Lockstep));
    startAccount();
    logIn();
    EXPECT_EQ(record().integer(unlocked), 2);
    EXPECT_EQ(record().text("pnid"), "off");
}

TEST_F(AccountTest, AnalyticsEventsAreCounted) {
    DruskLevelParserXML::currentLevel = 1002;
    InitializeBackendUser::storeAnlyticsData("quits");
    InitializeBackendUser::storeAnlyticsData("quits");
    Analytics::customEvent("Level3");

    Database store(Device::dataFolder() + "/accounts.db");
    auto rows = store.prepare("SELECT group_concat(name || dimensions || count, ' ') FROM events");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), R"(morvak{"etype":"quits","level":"1002"}2 Level3{}1)");
}

TEST_F(AccountTest, ABackendThatIsDownOrAnswersRubbishChangesNothing) {
    const CannedServer prose("<html>Hello"), wrongShape(R"({"session":1,"record":[]})"), broken("{}", 500);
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
        const bool asked = eventually([&] { return !server.targets().empty(); });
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

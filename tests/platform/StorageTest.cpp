/*
 * Puts the store of saved values through restarts, damage, missing rights, full disks, rival
 * copies and kills, and then checks dates and XML on their own. Whatever would change or end the
 * test process itself, such as another user, a private mount or a kill, happens in a child
 * process, which reports back in one line of text. Obstacles are raised there before the store
 * opens and lowered while it plays on, to show whether it recovers by itself. What the store
 * claims is compared with the files, read without its help. Cases that a machine cannot stage end
 * in a skip, not a failure.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Xml.h"
#include "playtest/Workers.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;
using Trouble = Prefs::Trouble;
using Cause = Prefs::Cause;

class PrefsTest : public PlatformTest {
protected:
    const std::string path = Device::dataFolder() + Prefs::fileName;
};

/// What a file holds for that key, read past the store.
std::optional<int> storedInt(const std::string& path, const std::string& key) {
    // Opened for reading only, so that looking cannot alter the save under test. The statement
    // belongs to this connection and is declared after it, so it goes first.
    Database file(path, Database::Access::Read);
    Statement row = file.prepare("SELECT value FROM prefs WHERE key = ?");
    if (!row.bind(key).step()) return std::nullopt;
    return static_cast<int>(row.integer(0));
}

// Root may write anything, so root opens the store in the name of another user where files are to be out of bounds.
// Anyone else owns the files that a test makes, and may change their modes back, so only root can stage them.
constexpr uid_t otherUser = 65534;

bool canBecomeOtherUser() {
    // Asks for the real user, which seteuid leaves alone, so the answer stays true after
    // becomeOtherUser.
    return getuid() == 0;
}

void becomeOtherUser() {
    // The group has to change first, since without root's rights the process could no longer
    // change it. Only the effective ids change, which leaves a way back.
    if (!canBecomeOtherUser() || setegid(otherUser) != 0 || seteuid(otherUser) != 0)
        throw std::runtime_error("cannot become another user");
}

void becomeSelf() {
    // The reverse order: the user comes first, because it takes root's rights to set the group
    // back. For anyone but root this does nothing.
    if (getuid() == 0 && (seteuid(0) != 0 || setegid(0) != 0)) throw std::runtime_error("cannot become root again");
}

void setModes(const std::string& folder, std::initializer_list<std::pair<const char*, mode_t>> modes) {
    // Names are joined to the folder with no separator. An empty name therefore means the folder
    // itself, and the path of a save can be passed as the folder to reach its "-wal" and "-shm".
    for (const auto& [file, mode] : modes) std::filesystem::permissions(folder + file, std::filesystem::perms(mode));
}

void remount(const std::string& folder, unsigned long flags) {
    // With MS_BIND the flags change for this mount point alone and not for the whole file system.
    // The folder must already be a mount point.
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | flags, nullptr) != 0)
        throw std::runtime_error("cannot remount the folder");
}

void setFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. A lowered hard limit could not be raised again without special
    // rights.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot bound the size of files");
}

/// How a machine may keep a save from being written, in a process of its own; and how it may let it be again.
struct Obstacle {
    const char* name;
    // Throws a std::runtime_error where the machine or the user does not allow it, which callers
    // take as a case that cannot be staged.
    std::function<void(const std::string& folder)> raise;
    // Empty if the obstacle stays for good, so check it before calling.
    std::function<void(const std::string& folder)> lower;
};

const Obstacle readOnlyDisk{"a disk that cannot be written",
                            [](const std::string& folder) {
                                // In a mount namespace of this process's own, so that nothing outside it sees the
                                // folder change.
                                if (unshare(CLONE_NEWNS) != 0 ||
                                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                                    mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
                                    throw std::runtime_error("this machine lets no test mount a folder");
                                // The bind mount above does not take the read-only flag in the
                                // same call, so a second call has to set it.
                                remount(folder, MS_RDONLY);
                            },
                            [](const std::string& folder) { remount(folder, 0); }};

const Obstacle othersFolder{"a folder and a save of another user",
                            [](const std::string& folder) {
                                // Others may enter the folder and read the save, but can neither
                                // write it nor make files beside it.
                                setModes(folder, {{"", 0755}, {Prefs::fileName, 0644}});
                                becomeOtherUser();
                            },
                            [](const std::string& folder) {
                                // Only the owner or root may change the modes, so the process goes
                                // back to root for a moment. The store must then play on as the
                                // other user, or root's rights would hide any failure.
                                becomeSelf();
                                setModes(folder, {{"", 0777}, {Prefs::fileName, 0666}});
                                becomeOtherUser();
                            }};

/// A log and an index beside the save of another user, of these modes, until they are opened to everyone.
Obstacle othersLogOfModes(const char* name, mode_t log, mode_t index) {
    return {name,
            [=](const std::string& folder) {
                // The folder and the save are open to everyone, so that the log and the index
                // alone stand in the way.
                setModes(folder, {{"", 0777}, {Prefs::fileName, 0666}});
                // Both files must exist, so the save has to come from a killed game. For a missing
                // file, permissions throws an error that derives from std::runtime_error, and the
                // case would pass for one that cannot be staged.
                setModes(folder + Prefs::fileName, {{"-wal", log}, {"-shm", index}});
                becomeOtherUser();
            },
            [](const std::string& folder) {
                becomeSelf();
                setModes(folder + Prefs::fileName, {{"-wal", 0666}, {"-shm", 0666}});
                becomeOtherUser();
            }};
}

const Obstacle othersLog = othersLogOfModes("a log and an index of another user", 0644, 0644);
const Obstacle unreadableLog =
    othersLogOfModes("a log of another user that this user may not read, with the latest progress in it", 0600, 0666);

const Obstacle ownReadOnlyLog{"a log and an index of this user's own that may only be read",
                              [](const std::string& folder) {
                                  setModes(folder, {{"", 0777}, {Prefs::fileName, 0666}});
                                  // Giving files away takes root, so this comes before the change
                                  // of user.
                                  for (const char* part : {"-wal", "-shm"}) {
                                      const std::string file = folder + Prefs::fileName + part;
                                      if (chown(file.c_str(), otherUser, otherUser) != 0)
                                          throw std::runtime_error("cannot give the log away");
                                  }
                                  setModes(folder + Prefs::fileName, {{"-wal", 0444}, {"-shm", 0444}});
                                  becomeOtherUser();
                              },
                              [](const std::string& folder) {
                                  // Needs no return to root, because the other user owns these two
                                  // files.
                                  setModes(folder + Prefs::fileName, {{"-wal", 0666}, {"-shm", 0666}});
                              }};

const Obstacle fullDisk{"a full disk",
                        [](const std::string&) {
                            // A write beyond the limit raises SIGXFSZ, which ends the process by
                            // default. Ignored, it lets the write fail with an error that the
                            // store can handle.
                            std::signal(SIGXFSZ, SIG_IGN);
                            setFileSizeLimit(1);
                        },
                        [](const std::string&) { setFileSizeLimit(RLIM_INFINITY); }};

const Obstacle unreadable{"a save that this user may not read",
                          [](const std::string& folder) {
                              // The folder can be entered and the save is seen to be there, but
                              // its contents are closed to the other user.
                              setModes(folder, {{"", 0755}, {Prefs::fileName, 0600}});
                              becomeOtherUser();
                          },
                          {}};

const Obstacle closedFolder{"a folder that this user may not look into",
                            [](const std::string& folder) {
                                // Without the right to enter, the other user cannot even tell
                                // whether a save exists.
                                setModes(folder, {{"", 0700}});
                                becomeOtherUser();
                            },
                            [](const std::string& folder) {
                                becomeSelf();
                                setModes(folder, {{"", 0777}, {Prefs::fileName, 0666}});
                                becomeOtherUser();
                            }};

/// A store with stars, left as a killed game leaves it when `killed`: with its log beside it.
void makeSave(const std::string& path, bool killed) {
    // Runs in a child, so the store of the test process is never opened here and a kill ends
    // nothing else.
    const auto play = [&](int) {
        Prefs::open(path);
        Prefs::setInt("stars", 3);
        Prefs::commit();
        // Comes after the commit and before the close, so the stars are saved but the log has not
        // been folded into the file and removed.
        if (killed) std::raise(SIGKILL);
        Prefs::close();
        return std::string();
    };
    runInProcesses(1, play, [](int, const auto&) {});
}

TEST_F(PrefsTest, ValuesKeepTheirTypesThroughARestart) {
    Prefs::open(path);
    Prefs::setInt("coins", -7);
    Prefs::setString("stars", "0123");
    Prefs::setString("it's'; --", "");
    Prefs::setInt("gone", 1);
    // Gets "gone" onto the disk first, so that the removal has a stored value to delete.
    step();
    Prefs::remove("gone");
    // No frame passes between the removal and this, so opening again has to save what is still
    // pending.
    Prefs::open(path);

    EXPECT_EQ(Prefs::getInt("coins"), -7);
    EXPECT_EQ(Prefs::getString("stars"), "0123");
    // Text that looks like a number is not converted: asking for it as an integer gives the
    // default.
    EXPECT_EQ(Prefs::getInt("stars", 9), 9);
    EXPECT_TRUE(Prefs::has("it's'; --"));
    EXPECT_FALSE(Prefs::has("gone"));
}

TEST_F(PrefsTest, ArraysAreStoredAsBase64OfLittleEndianBytes) {
    Prefs::setIntArray("array", {2, -1});
    // Twelve Base64 characters without padding hold nine bytes, one more than the eight that two
    // four-byte numbers take.
    EXPECT_EQ(Prefs::getString("array"), "AQIAAAD/////");
    Prefs::setIntArray("array", {INT_MIN, INT_MAX});
    // The default value and length count only for an absent key: a stored array of two stays at
    // two though five are asked for, while "absent" gives 4 twice.
    EXPECT_THAT(Prefs::getIntArray("array", 0, 5), ElementsAre(INT_MIN, INT_MAX));
    EXPECT_THAT(Prefs::getIntArray("absent", 4, 2), ElementsAre(4, 4));

    const std::pair<const char*, const char*> damaged[] = {{"", "Corrupt"},
                                                           {"AQIAAAAA", "Corrupt"},
                                                           {"not Base64!", "Corrupt"},
                                                           {"AAIAAAA=", "array is not a Int32 array"}};
    // Each damaged text must give an empty array and an error of its own, not a default or a part
    // of the array.
    for (const auto& [text, error] : damaged) {
        Prefs::setString("array", text);
        EXPECT_TRUE(Prefs::getIntArray("array").empty());
        EXPECT_TRUE(takeError(error)) << text;
    }
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideAndANewOneBegun) {
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(Files::replace(path, rubbish));
    Prefs::open(path);
    Prefs::setInt("coins", 50);
    // Opening again shows that the 50 reached the new file and was not merely held in memory.
    Prefs::open(path);
    EXPECT_EQ(Prefs::getInt("coins"), 50);
    EXPECT_EQ(Files::read(path + ".damaged-1"), rubbish);
}

TEST_F(PrefsTest, AHeaderThatForbidsWritingCostsNeitherOldValuesNorNewOnes) {
    Prefs::open(path);
    Prefs::setInt("stars", 3);
    // The store is closed before its file is read and replaced, so that no open connection or
    // leftover log interferes.
    Prefs::close();
    std::string bytes = Files::read(path).value_or("");
    // With this byte changed, the file can still be read but not written. Should the file be
    // missing or short, at() throws and the test fails instead of going on with nonsense.
    bytes.at(18) = 66;
    ASSERT_TRUE(Files::replace(path, bytes));

    Prefs::open(path);
    Prefs::setInt("coins", 50);
    Prefs::open(path);
    // The old value has to be carried into a file that takes new ones, since the changed file
    // itself can hold no coins.
    EXPECT_EQ(Prefs::getInt("stars"), 3);
    EXPECT_EQ(Prefs::getInt("coins"), 50);

    // With the next byte gone too, it cannot even be opened.
    Prefs::close();
    bytes.at(19) = 0;
    ASSERT_TRUE(Files::replace(path, bytes));
    Prefs::open(path);
    // Number 2, because the file with the first changed byte was already set aside as number 1.
    EXPECT_TRUE(Files::exists(path + ".damaged-2"));
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeGivesOneWarningAndValuesThatStillWork) {
    // /dev/null is not a folder, so nothing can be made under it, not even by root.
    Prefs::open("/dev/null/prefs.db");
    EXPECT_EQ(Prefs::newProblem(), (Prefs::Problem{Trouble::CannotWrite, Cause::Unknown}));
    Prefs::setInt("coins", 50);
    // Gives the store many frames in which to fail again, which must bring no second warning.
    step(200);
    EXPECT_EQ(Prefs::getInt("coins"), 50);
    EXPECT_FALSE(Prefs::newProblem()) << "told twice";
    EXPECT_TRUE(wasLogged("Cannot save"));
}

TEST_F(PrefsTest, ASaveThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
    const std::string folder = Device::dataFolder() + "/saves", save = folder + Prefs::fileName;
    const struct {
        const Obstacle& obstacle;
        // The cases about a log need a kill, as an orderly close leaves no log behind.
        bool killed;
        Prefs::Problem problem;
    } cases[] = {{readOnlyDisk, false, {Trouble::CannotWrite, Cause::ReadOnlyDisk}},
                 {readOnlyDisk, true, {Trouble::CannotWrite, Cause::ReadOnlyDisk}},
                 {othersFolder, false, {Trouble::CannotWrite, Cause::FolderNotAllowed}},
                 {othersLog, true, {Trouble::CannotWrite, Cause::SaveNotAllowed}},
                 {ownReadOnlyLog, true, {Trouble::CannotWrite, Cause::SaveNotAllowed}},
                 {fullDisk, false, {Trouble::CannotWrite, Cause::DiskFull}},
                 {unreadable, false, {Trouble::CannotRead, Cause::FolderNotAllowed}},
                 {closedFolder, false, {Trouble::CannotRead, Cause::FolderNotAllowed}},
                 {unreadableLog, true, {Trouble::CannotRead, Cause::SaveNotAllowed}}};
    std::vector<std::string> unmade;
    for (const auto& [obstacle, killed, problem] : cases) {
        SCOPED_TRACE(fmt::format("{}{}", obstacle.name, killed ? ", after a kill" : ""));
        // Modes, owners and files of the case before must not reach the next one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        // Lets the other user pass through the data folder to the one under test.
        std::filesystem::permissions(Device::dataFolder(), std::filesystem::perms(0755));
        makeSave(save, killed);
        // Taken before the obstacle goes up, to compare byte for byte at the end.
        const std::string before = Files::read(save).value_or(""), logBefore = Files::read(save + "-wal").value_or("");

        const auto play = [&](int) {
            try {
                obstacle.raise(folder);
            } catch (const std::runtime_error&) {
                return std::string("cannot be made");
            }
            Prefs::open(save);
            const Prefs::Problem met = Prefs::problem();
            const int stars = Prefs::getInt("stars");
            Prefs::setInt("coins", 7);
            // These frames run against the obstacle, so the first attempts to save the coins fail.
            // Nothing asks for a save later: the store has to try again by itself within the 61
            // frames after the obstacle is gone.
            step(3);
            if (obstacle.lower) obstacle.lower(folder);
            step(61);
            // Read from the file while the store is still open, so the coins must really have been
            // written. Without a way to lower the obstacle the file stays closed to this user, and
            // the check is skipped.
            const bool saved = obstacle.lower && storedInt(save, "coins") == 7;
            return fmt::format("{} {} {} {}", static_cast<int>(met.trouble), static_cast<int>(met.cause), stars, saved);
        };
        std::optional<std::string> answer;
        runInProcesses(1, play, [&](int, const auto& given) { answer = given; });
        if (answer == "cannot be made") {
            unmade.push_back(obstacle.name);
            continue;
        }
        // If only writing failed, the 3 stars are read and the coins saved later. If reading
        // failed, the stars are 0 and the coins must stay unsaved even once the obstacle is gone,
        // because writing could destroy progress never seen.
        const bool canRead = problem.trouble == Trouble::CannotWrite;
        EXPECT_EQ(*answer, fmt::format("{} {} {} {}", static_cast<int>(problem.trouble),
                                       static_cast<int>(problem.cause), canRead ? 3 : 0, canRead));
        if (!canRead) {
            EXPECT_EQ(Files::read(save), before) << "written over";
            EXPECT_TRUE(Files::read(save + "-wal").value_or("") == logBefore) << "its log written over";
            // Reads through the database, so stars that are still in the log count too.
            EXPECT_EQ(storedInt(save, "stars"), 3);
        }
    }
    std::filesystem::remove_all(folder);
    // Skipping leaves the test at once, so it waits until all cases that can be staged have run.
    if (!unmade.empty()) GTEST_SKIP() << "this machine cannot make " << fmt::format("{}", fmt::join(unmade, ", "));
}

/// Fills the disk that holds the folder until no more than `room` bytes are left, with a file of that name.
void fillDisk(const std::string& filler, std::size_t room) {
    std::ofstream file(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (file.write(block.data(), block.size())) file.flush();
    // Closed first, so that nothing still buffered is written after the cut.
    file.close();
    // The disk is full at this point, so cutting the file by `room` frees about that much. The
    // file must be at least that long, as the subtraction is unsigned.
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - room);
}

// A disk that fills as the game goes is named as the log names it, and told of once, however often a small frame still
// fits between the large ones that do not.
TEST_F(PrefsTest, ADiskThatFillsInMidPlayIsToldOfOnceAsTheLogTellsOfIt) {
    const std::string folder = Device::dataFolder() + "/saves", save = folder + Prefs::fileName;
    // A value of 64 KiB, against the 8 KiB that fillDisk leaves free, so a frame that holds it
    // cannot fit.
    const std::string filler = folder + "/filler", large(64 << 10, 'x');
    std::filesystem::create_directory(folder);
    const auto play = [&](int) {
        // A small disk of its own, in a mount namespace of this process's own.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0)
            return std::string("cannot be made");
        std::string told;
        const auto fillAndPlay = [&](const char* key) {
            fillDisk(filler, 8 << 10);
            Prefs::setString(key, large);
            step();
            // Hands out a problem once only, so "nothing" means that the player is not told again,
            // not that the save went well.
            const auto problem = Prefs::newProblem();
            told += problem
                        ? fmt::format("{} {}, ", static_cast<int>(problem->trouble), static_cast<int>(problem->cause))
                        : std::string("nothing, ");
        };
        const auto emptyDisk = [&](int frames) {
            std::filesystem::remove(filler);
            step(frames);
            // This asks for the present state, whether or not it was told before; an empty problem
            // means that saving works again.
            told += Prefs::problem() == Prefs::Problem{} ? "saved, " : "not saved, ";
        };
        // A save of some size already, as a game leaves it.
        Prefs::open(save);
        Prefs::setString("earlier", large);
        Prefs::open(save);
        fillAndPlay("first");
        emptyDisk(61);
        fillAndPlay("second");
        // After 61 good frames a full disk is still the same trouble and goes untold. After this
        // long stretch of 3661 it counts as new, so the third filling is told again.
        emptyDisk(61 + 60 * 60);
        fillAndPlay("third");
        return told + std::to_string(wasLogged(Prefs::describe(Cause::DiskFull)));
    };
    std::optional<std::string> answer;
    runInProcesses(1, play, [&](int, const auto& given) { answer = given; });
    // The small disk was mounted only in the child's namespace, so what is removed here is the
    // plain folder beneath it.
    std::filesystem::remove_all(folder);
    if (answer == "cannot be made") GTEST_SKIP() << "this machine lets no test mount a disk";
    const std::string full =
        fmt::format("{} {}, ", static_cast<int>(Trouble::CannotWrite), static_cast<int>(Cause::DiskFull));
    EXPECT_EQ(answer, full + "saved, nothing, saved, " + full + "1");
}

TEST_F(PrefsTest, ASaveThatCannotBeSetAsideOrHasAnotherShapeIsLeftAsItIs) {
    const std::string folder = Device::dataFolder() + "/saves", save = folder + Prefs::fileName;
    const auto spoilHeader = [&] {
        std::string bytes = Files::read(save).value_or("");
        bytes.at(18) = 66;
        return bytes;
    };
    const auto renameColumn = [&] {
        // The temporary database closes at the end of this statement, before the file is read.
        Database(save).execute("ALTER TABLE prefs RENAME COLUMN value TO worth");
        return Files::read(save).value_or("");
    };
    const struct {
        const char* name;
        std::function<std::string()> spoil;
        // Setting a file aside means renaming it, which needs the right to write in its folder.
        // The renamed column needs no such bar: that store is sound and must stay in place even
        // where it could be moved.
        bool inOthersFolder;
        Trouble trouble;
        // The changed header still lets the stars be read, while rubbish and an unknown shape give
        // the default of 0.
        int stars;
    } cases[] = {{"rubbish", [] { return std::string(5000, 'x'); }, true, Trouble::DamagedInPlace, 0},
                 {"a header that forbids writing", spoilHeader, true, Trouble::DamagedInPlace, 3},
                 {"a renamed column", renameColumn, false, Trouble::OtherShape, 0}};
    for (const auto& [name, spoil, inOthersFolder, trouble, stars] : cases) {
        SCOPED_TRACE(name);
        if (inOthersFolder && !canBecomeOtherUser()) continue;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(Device::dataFolder(), std::filesystem::perms(0755));
        makeSave(save, false);
        const std::string spoilt = spoil();
        ASSERT_TRUE(Files::replace(save, spoilt));

        const auto play = [&](int) {
            if (inOthersFolder) othersFolder.raise(folder);
            Prefs::open(save);
            const auto [met, cause] = Prefs::problem();
            const int read = Prefs::getInt("stars");
            Prefs::setInt("coins", 7);
            // Frames and an orderly close are both chances to write, and neither may touch the
            // file.
            step(120);
            Prefs::close();
            return fmt::format("{} {}", static_cast<int>(met), read);
        };
        std::optional<std::string> answer;
        runInProcesses(1, play, [&](int, const auto& given) { answer = given; });
        EXPECT_EQ(answer, fmt::format("{} {}", static_cast<int>(trouble), stars));
        EXPECT_EQ(Files::read(save), spoilt) << "written over";
        EXPECT_FALSE(Files::exists(save + ".damaged-1"));
    }
    std::filesystem::remove_all(folder);
    // Without root the renamed column is still tested, and the skip tells that the other cases
    // were not.
    if (!canBecomeOtherUser()) GTEST_SKIP() << "only root can stage a folder of another user";
}

/// A first copy of the game, in a process of its own, that has saved 60 coins and plays on until it is killed.
pid_t startFirstCopy(
    const std::string& path, const std::function<void()>& beforehand = [] {}) {
    // The child sends one byte once its coins are committed, and the parent waits for it, so the
    // second copy cannot get there first.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t first = fork();
    if (first == 0) {
        beforehand();
        Prefs::open(path);
        Prefs::setInt("coins", 60);
        Prefs::commit();
        // Sleeps with the store open, so that the copy keeps its hold until it is killed.
        if (write(ready[1], "!", 1) == 1) pause();
        // Leaves without running the clean-up of the test process that was copied by the fork.
        _exit(1);
    }
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (!started) throw std::runtime_error("the first copy did not start");
    // The caller has to kill this process and wait for it, since it does not end by itself.
    return first;
}

TEST_F(PrefsTest, OneCopyAtATimeHasTheFolderAndOneThatIsKilledLetsGoOfIt) {
    const pid_t first = startFirstCopy(path);
    Prefs::open(path);
    EXPECT_EQ(Prefs::newProblem(), (Prefs::Problem{Trouble::InUse, Cause::Unknown}));
    // The save exists with 60 coins, but a copy that came second does not get to see them.
    EXPECT_FALSE(Prefs::has("coins"));
    Prefs::setInt("coins", 10);
    step(120);
    Prefs::close();

    kill(first, SIGKILL);
    // kill only sends the signal. Waiting makes sure that the process, and its hold on the folder
    // with it, is gone before the store opens.
    waitpid(first, nullptr, 0);
    Prefs::open(path);
    EXPECT_EQ(Prefs::problem(), Prefs::Problem{});
    // The 10 coins of the second copy were never written, in spite of 120 frames and a close.
    EXPECT_EQ(Prefs::getInt("coins"), 60);
}

// Whatever the modes of the folder, a second copy of the game keeps off a save that the first one can read or write.
TEST_F(PrefsTest, OneCopyAtATimeHasTheSaveInAFolderThatCannotBeListed) {
    if (!canBecomeOtherUser()) GTEST_SKIP() << "only root can give a folder to another user";
    const std::string folder = Device::dataFolder() + "/saves", save = folder + Prefs::fileName;
    enum class Save { None, Sound, Damaged };
    const struct {
        const char* name;
        // For the owner, who is the other user here: 0400 is to list, 0200 to write and 0100 to
        // enter, so 0300 is all but listing.
        mode_t mode;
        Save save;
        Trouble second;
    } cases[] = {{"a folder that may be entered and written but not listed", 0300, Save::Sound, Trouble::InUse},
                 {"the same without a save yet", 0300, Save::None, Trouble::InUse},
                 {"the same with a damaged save, which the first copy sets aside", 0300, Save::Damaged, Trouble::InUse},
                 {"a folder that may only be entered", 0100, Save::Sound, Trouble::InUse},
                 {"a folder that may not even be entered", 0200, Save::Sound, Trouble::CannotRead}};
    for (const auto& [name, mode, kind, second] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(Device::dataFolder(), std::filesystem::perms(0755));
        if (kind != Save::None) makeSave(save, false);
        if (kind == Save::Damaged) {
            ASSERT_TRUE(Files::replace(save, std::string(5000, 'x')));
        }
        // Everything that makeSave left goes to the other user, not just the save, so that the
        // mode of the folder alone makes the difference.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ASSERT_EQ(chown(entry.path().c_str(), otherUser, otherUser), 0);
        }
        ASSERT_EQ(chown(folder.c_str(), otherUser, otherUser), 0);
        setModes(folder, {{"", mode}});

        // The first copy changes user before it opens the store, as root would pass any mode.
        const pid_t first = startFirstCopy(save, becomeOtherUser);
        const auto play = [&](int) {
            becomeOtherUser();
            Prefs::open(save);
            const Trouble met = Prefs::problem().trouble;
            Prefs::close();
            return fmt::format("{} {}", static_cast<int>(met), wasLogged("Cannot hold"));
        };
        std::optional<std::string> answer;
        runInProcesses(1, play, [&](int, const auto& given) { answer = given; });
        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
        // Where nothing can be held, the log says that a second copy would go unnoticed.
        EXPECT_EQ(answer, fmt::format("{} {}", static_cast<int>(second), second != Trouble::InUse));
    }
    setModes(folder, {{"", 0700}});
    std::filesystem::remove_all(folder);
}

TEST_F(PrefsTest, AKillLeavesWholeFramesOnly) {
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            // Never ends by itself, so the child cannot fall through into the rest of the test.
            for (Prefs::open(path);; step()) {
                // Both values change in the same frame, so coins always equal minus goods unless a
                // frame was saved in part.
                Prefs::setInt("coins", Prefs::getInt("coins") - 1);
                Prefs::setInt("goods", Prefs::getInt("goods") + 1);
            }
        }
        // The kill comes between 0 and 58.5 milliseconds after the fork, to strike while opening
        // as well as at different points of a frame.
        usleep(round * 1500);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Prefs::open(path);
        ASSERT_EQ(Prefs::getInt("coins"), -Prefs::getInt("goods"));
        // Must let go of the save before the next round forks a new game that needs it.
        Prefs::close();
    }
    Prefs::open(path);
    // The rounds build on the same save, so this shows that some frames were really saved; without
    // it, a store that saves nothing would pass.
    EXPECT_GT(Prefs::getInt("goods"), 0);
    EXPECT_FALSE(Files::exists(path + ".damaged-1"));
}

TEST(DateTime, ReadsOnlyRealDatesAndCountsAcrossThem) {
    // If parsing failed, the default date would make the next check fail.
    const DateTime eve = DateTime::parse("2024-02-28 23:59:30").value_or(DateTime{});
    // 45 seconds after 23:59:30 is 00:00:15 of the next day, which in the leap year 2024 is 29
    // February.
    EXPECT_EQ(eve.plusSeconds(45).text(), "2024-02-29 00:00:15");
    EXPECT_EQ(eve.secondsSince(eve.plusSeconds(900)), -900);
    // Fails in turn on no text, no date, a 29 February outside a leap year, hour 24 and the wrong
    // separators.
    for (const char* text : {"", "soon", "2023-02-29 10:00:00", "2024-02-28 24:00:00", "2024/02/28 10:00:00"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

TEST(Xml, RefusesBrokenAndBottomlessDocuments) {
    std::string opening, closing;
    for (int depth = 0; depth < 100000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    // The last document is well formed, but 100000 levels deep. It has to be refused for its
    // depth, as a parser that calls itself for each level could run out of stack.
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), opening + closing})
        EXPECT_FALSE(XmlElement::parse(text));
}

}  // namespace

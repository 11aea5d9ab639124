#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class DatabaseError final : public std::runtime_error {
public:
    enum class Fault {
        /// The file's contents are broken.
        Damaged,
        /// The file is sound, but its tables are not of the shape that the statements were written for.
        OtherShape,
        /// The disk, the permissions or another user of the file: the file itself may well be sound.
        Access,
    };

    DatabaseError(const std::string& message, Fault fault, int systemError = 0)
        : std::runtime_error(message), fault(fault), systemError(systemError) {}

    Fault fault;
    /// The `errno` of the system call that failed, or 0.
    int systemError;
};

/// One SQL statement. Values are always bound, never pasted into its text.
class Statement final {
public:
    /// Starts the statement afresh with these values for its question marks.
    template <class... Values>
    Statement& bind(const Values&... values) {
        restart();
        int index = 0;
        (bindOne(++index, values), ...);
        return *this;
    }

    /// Moves to the next row; false when there is none left.
    bool step();
    bool isInteger(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    friend class Database;
    explicit Statement(void* handle);

    void restart();
    void bindOne(int index, std::int64_t value);
    void bindOne(int index, std::string_view value);
    void bindOne(int index, std::nullptr_t);

    std::unique_ptr<void, void (*)(void*)> handle_;
};

/// A database file; ":memory:" names one that is never saved. Failures throw `DatabaseError`.
class Database final {
public:
    enum class Access {
        /// Created when missing, and kept in write-ahead-log mode.
        Write,
        /// Reads what the log beside it holds too, which needs the log and its index, or a folder to make them in.
        Read,
        /// Reads the file alone, as a file that nothing changes: for a folder that cannot be written.
        ReadFileAlone,
    };

    explicit Database(const std::string& path, Access access = Access::Write);

    /// Whether SQLite found the file closed to writing and opened it for reading only, as it does without a word.
    bool isReadOnly() const;

    void execute(const char* sql);
    Statement prepare(const char* sql);

    /// Of a connection that writes: leaves its checkpoints to the caller, who learns from `logPages` when one is due.
    /// SQLite's own come after commits that leave the log longer than 1000 pages and copy only what no read still
    /// needs, so that while reads always overlap, the log never starts afresh and grows with every commit.
    void checkpointByHand();
    /// The pages that the log held after the latest commit, or after a checkpoint that could not empty it, once
    /// checkpoints are made by hand. Any thread may ask.
    int logPages() const { return *logPages_; }
    /// Copies the whole log into the file and empties it, at once or not at all: it waits for no read. False when a
    /// read still used the log, as one on another connection, or in another program, may: then it has copied what no
    /// read needs and left the rest.
    bool emptyLog() noexcept;

    /// Runs `work` so that all of its changes are kept or, when it throws, none.
    template <class Work>
    void transaction(Work work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void rollBack() noexcept;

    /// Where the connection notes the log's length, which stays put when the connection is moved.
    std::unique_ptr<std::atomic<int>> logPages_ = std::make_unique<std::atomic<int>>(0);
    std::unique_ptr<void, void (*)(void*)> handle_;
};

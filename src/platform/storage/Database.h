#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), isDamaged(damaged) {}

    /// The file's contents are at fault, as opposed to the disk, the permissions or another user of the file.
    bool isDamaged;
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

    std::unique_ptr<void, void (*)(void*)> handle_;
};

/// A database file, created when missing; ":memory:" names one that is never saved. Failures throw `DatabaseError`.
class Database final {
public:
    explicit Database(const std::string& path);

    void execute(const char* sql);
    Statement prepare(const char* sql);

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

    std::unique_ptr<void, void (*)(void*)> handle_;
};

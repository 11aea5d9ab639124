#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {

constexpr int longestLockWaitMs = 500;

sqlite3* connection(const std::unique_ptr<void, void (*)(void*)>& handle) {
    return static_cast<sqlite3*>(handle.get());
}
sqlite3_stmt* statement(const std::unique_ptr<void, void (*)(void*)>& handle) {
    return static_cast<sqlite3_stmt*>(handle.get());
}

int checked(int status, sqlite3* connection) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    using Fault = DatabaseError::Fault;
    // Our SQL is fixed, so an error in it means that the file holds tables of another shape: sound, and maybe a later
    // version's, so no damage.
    const Fault fault = status == SQLITE_CORRUPT || status == SQLITE_NOTADB ? Fault::Damaged
                        : status == SQLITE_ERROR                            ? Fault::OtherShape
                                                                            : Fault::Access;
    const char* message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(status);
    // SQLite tells of a full disk without the system's error, which it clears when a write falls short.
    const int systemError = (status & 0xff) == SQLITE_FULL ? ENOSPC : connection ? sqlite3_system_errno(connection) : 0;
    throw DatabaseError(message, fault, systemError);
}

int checked(int status, sqlite3_stmt* statement) {
    return checked(status, sqlite3_db_handle(statement));
}

// The path as an SQLite URI, which reads "%", "?" and "#" as its own.
std::string uriOf(const std::string& path) {
    std::string uri = "file://";
    for (const char character : std::filesystem::absolute(path).string()) {
        if (character == '%' || character == '?' || character == '#')
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
        else
            uri += character;
    }
    return uri + "?immutable=1";
}

// Called after each commit with the pages that the log then holds.
int noteLogPages(void* logPages, sqlite3*, const char*, int pages) {
    *static_cast<std::atomic<int>*>(logPages) = pages;
    return SQLITE_OK;
}

}  // namespace

Statement::Statement(void* handle)
    : handle_(handle, [](void* done) { sqlite3_finalize(static_cast<sqlite3_stmt*>(done)); }) {}

bool Statement::step() {
    return checked(sqlite3_step(statement(handle_)), statement(handle_)) == SQLITE_ROW;
}

bool Statement::isInteger(int column) const {
    return sqlite3_column_type(statement(handle_), column) == SQLITE_INTEGER;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement(handle_), column);
}

std::string Statement::text(int column) const {
    const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(statement(handle_), column));
    return characters ? std::string(characters, sqlite3_column_bytes(statement(handle_), column)) : std::string();
}

void Statement::restart() {
    sqlite3_reset(statement(handle_));
}

void Statement::bindOne(int index, std::int64_t value) {
    checked(sqlite3_bind_int64(statement(handle_), index, value), statement(handle_));
}

void Statement::bindOne(int index, std::string_view value) {
    checked(sqlite3_bind_text64(statement(handle_), index, value.empty() ? "" : value.data(), value.size(),
                                SQLITE_TRANSIENT, SQLITE_UTF8),
            statement(handle_));
}

void Statement::bindOne(int index, std::nullptr_t) {
    checked(sqlite3_bind_null(statement(handle_), index), statement(handle_));
}

Database::Database(const std::string& path, Access access)
    : handle_(nullptr, [](void* done) { sqlite3_close_v2(static_cast<sqlite3*>(done)); }) {
    sqlite3* opened = nullptr;
    const int status = access == Access::Write  ? sqlite3_open(path.c_str(), &opened)
                       : access == Access::Read ? sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr)
                                                : sqlite3_open_v2(uriOf(path).c_str(), &opened,
                                                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    handle_.reset(opened);
    checked(status, opened);
    sqlite3_busy_timeout(opened, longestLockWaitMs);
    // With a write-ahead log a commit is whole without waiting for the disk, so saving does not cost a frame.
    if (access == Access::Write) execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

bool Database::isReadOnly() const {
    return sqlite3_db_readonly(connection(handle_), "main") == 1;
}

void Database::execute(const char* sql) {
    checked(sqlite3_exec(connection(handle_), sql, nullptr, nullptr, nullptr), connection(handle_));
}

Statement Database::prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    checked(sqlite3_prepare_v2(connection(handle_), sql, -1, &prepared, nullptr), connection(handle_));
    return Statement(prepared);
}

void Database::checkpointByHand() {
    sqlite3_wal_hook(connection(handle_), noteLogPages, logPages_.get());
}

// Waiting for a read in another program could take as long as that program likes, with every commit behind it waiting
// too: so the checkpoint gives up at once, and the caller may try again later.
bool Database::emptyLog() noexcept {
    sqlite3* const writer = connection(handle_);
    sqlite3_busy_timeout(writer, 0);
    int pages = 0;
    const int status = sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &pages, nullptr);
    sqlite3_busy_timeout(writer, longestLockWaitMs);
    // Also for a log that no commit of this connection has measured yet, as one left behind by an earlier run.
    *logPages_ = status == SQLITE_OK ? 0 : std::max(pages, 0);
    return status == SQLITE_OK;
}

void Database::rollBack() noexcept {
    sqlite3_exec(connection(handle_), "ROLLBACK", nullptr, nullptr, nullptr);
}

#pragma once

#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/backend/Secrets.h"
#include "platform/storage/Database.h"

/// The backend itself: accounts, their records and the analytics counts, in one database file.
/// It answers JSON with JSON (docs/backend.md), inside the game or behind crumbleton-backend.
/// It trusts no request, and one that it refuses changes nothing. Safe to call from any thread.
class AccountService final {
public:
    static constexpr std::size_t largestRequest = 64 << 10;
    /// Of an event's. Its name and dimensions are at most 17 short texts, which take some 26 KB even when every
    /// character is escaped.
    static constexpr std::size_t largestEvent = 32 << 10;
    /// As it is stored, which is as it goes out.
    static constexpr std::size_t largestRecord = 60 << 10;
    /// Of every operation's but a query's: a log-in's, which holds a record.
    static constexpr std::size_t largestAnswer = largestRecord + 1024;
    static constexpr int mostResults = 100;
    /// Of a query's.
    static constexpr std::size_t largestList = mostResults * (largestRecord + 1) + 1024;
    /// At the server's cost, each hash takes 64 MiB and some 60 ms. More at once add little: they slow each other
    /// down, and every other request in the process with them.
    static constexpr int mostHashesAtOnce = 2;
    /// Queries read the store on connections of their own, beside the one that writes, so that nothing but other
    /// queries waits for them. Each holds its answer while it is made, some 6 MB for a list of the largest records.
    static constexpr int mostReadsAtOnce = 2;

    /// The HTTP statuses of its replies.
    enum Status {
        Ok = 200,
        BadRequest = 400,
        NotLoggedIn = 401,
        Unknown = 404,
        NameTaken = 409,
        TooLarge = 413,
        Broken = 500
    };

    struct Reply {
        Status status;
        std::string json;
    };

    /// Throws DatabaseError when the file cannot be opened. A store that an earlier version wrote gets what this one
    /// needs beside its records, once.
    AccountService(const std::string& file, Secrets::Cost passwordCost);
    ~AccountService();
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

    Reply handle(std::string_view operation, std::string_view json);
    /// What a request for the operation may take, past which it is refused unread.
    static std::size_t largestRequestOf(std::string_view operation);
    /// Whether the operation hashes a password, and so takes far longer than the others.
    static bool hashesPasswords(std::string_view operation);
    /// Whether the operation reads many records, up to a list of the largest, and changes nothing.
    static bool readsMany(std::string_view operation);
    /// Whether the operation takes or gives the whole of a record, which may be one of the largest.
    static bool carriesRecord(std::string_view operation);

private:
    std::shared_lock<std::shared_mutex> passGate();
    void emptyLogWhenLong(const std::stop_token& stop);
    bool emptyLog();

    /// Locked only while the writer's connection is used: passwords are hashed, and queries read, outside it, so that
    /// nothing else waits for them.
    std::mutex mutex_;
    std::counting_semaphore<mostHashesAtOnce> hashers_{mostHashesAtOnce};
    Database database_;
    Secrets::Cost passwordCost_;
    /// The readers that no query is using, which see what the writer has committed.
    std::mutex idleReadersMutex_;
    std::vector<Database> idleReaders_;
    std::counting_semaphore<mostReadsAtOnce> readers_{mostReadsAtOnce};
    /// Queries that always overlap would leave the checkpoint no moment when the log is unused, so the emptier closes
    /// the gate before them once the log is long, and the queries under way end while it waits for them to read no
    /// more. Saves go on meanwhile: the writer waits only for the log's copying.
    std::mutex gate_;
    std::shared_mutex reading_;
    /// Woken by a commit that leaves the log long.
    std::mutex logMutex_;
    std::condition_variable_any logIsLong_;
    std::jthread emptier_;  // last, so that it has stopped before the rest goes
};

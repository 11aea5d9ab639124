#pragma once

#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>

#include "platform/backend/Secrets.h"
#include "platform/storage/Database.h"

/// The backend itself: accounts, their records and the analytics counts, in one database file.
/// It answers JSON with JSON (docs/backend.md), inside the game or behind crumbleton-backend.
/// It trusts no request, and one that it refuses changes nothing. Safe to call from any thread.
class AccountService final {
public:
    static constexpr std::size_t largestRequest = 64 << 10;
    /// At the server's cost, each hash takes 64 MiB and some 60 ms. More at once add little: they slow each other
    /// down, and every other request in the process with them.
    static constexpr int mostHashesAtOnce = 2;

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

    /// Throws DatabaseError when the file cannot be opened.
    AccountService(const std::string& file, Secrets::Cost passwordCost);

    Reply handle(std::string_view operation, std::string_view json);
    /// Whether the operation hashes a password, and so takes far longer than the others.
    static bool hashesPasswords(std::string_view operation);

private:
    /// Locked only while the store is used: passwords are hashed outside it, so that nothing else waits for them.
    std::mutex mutex_;
    std::counting_semaphore<mostHashesAtOnce> hashers_{mostHashesAtOnce};
    Database database_;
    Secrets::Cost passwordCost_;
};

#include "platform/backend/AccountService.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/backend/Wire.h"

namespace {

using Wire::Json;
using Status = AccountService::Status;

constexpr std::size_t longestText = 256;
constexpr std::size_t largestRecord = AccountService::largestRecord;
constexpr std::size_t mostDimensions = 8;
constexpr int mostResults = AccountService::mostResults;
constexpr int sessionsPerAccount = 8;
/// The pages of the store's log, some 4 MiB, past which a save copies it into the store and empties it: where SQLite's
/// own checkpoints begin.
constexpr int longestLog = 1000;
constexpr const char* userClass = "User";

/// That the store was written with every table and index that this version's queries need, beside the records.
constexpr int storeVersion = 1;
/// The last and the next wait of the log's emptier for a read that another program holds.
constexpr auto emptyingRetry = std::chrono::seconds(1);

constexpr const char* tables = R"(
    CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, class TEXT NOT NULL, fields TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, email TEXT NOT NULL, record INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY, record INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS events (
        name TEXT NOT NULL, dimensions TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (name, dimensions));
    -- The fields that each record holds, and of their values the texts that a query may look for, so that a query
    -- reads only the records that it returns, however many there are. Saves keep it in their transactions.
    CREATE TABLE IF NOT EXISTS record_fields (
        name TEXT NOT NULL, record INTEGER NOT NULL, text TEXT, PRIMARY KEY (name, record)) WITHOUT ROWID;
)";

/// A field's text as `searchedTextOf` keeps it, in SQL.
#define SEARCHED_TEXT                                                           \
    "CASE WHEN type = 'text' AND length(CAST(value AS BLOB)) BETWEEN 1 AND 256" \
    " AND instr(CAST(value AS BLOB), x'00') = 0 THEN value END"

/// For a store of an earlier version, whose records came without their fields: before the index, which is quicker
/// made whole.
constexpr const char* fillRecordFields = "INSERT OR REPLACE INTO record_fields SELECT key, records.id, " SEARCHED_TEXT
                                         " FROM records, json_each(records.fields) ORDER BY 1, 2";

// So that no statement reads a whole table, whatever its size: a log-in ends its account's oldest sessions, and a query
// looks for texts and for classes. Records made outside the service, as those of other classes are, have their fields
// noted by the store itself.
constexpr const char* indexes =
    "CREATE INDEX IF NOT EXISTS record_fields_by_text ON record_fields (name, text) WHERE text IS NOT NULL;"
    "CREATE INDEX IF NOT EXISTS records_by_class ON records (class);"
    "CREATE INDEX IF NOT EXISTS sessions_by_record ON sessions (record);"
    "CREATE TRIGGER IF NOT EXISTS record_fields_of_new_records AFTER INSERT ON records BEGIN"
    "    INSERT OR REPLACE INTO record_fields SELECT key, new.id, " SEARCHED_TEXT
    " FROM json_each(new.fields);"
    "END;";

#undef SEARCHED_TEXT

struct Refusal {
    Status status;
    std::string reason;
};

AccountService::Reply toReply(const Refusal& refusal) {
    return {refusal.status, Wire::write({{"error", refusal.reason}})};
}

void require(bool condition, const std::string& reason) {
    if (!condition) throw Refusal{Status::BadRequest, reason};
}

bool isShort(const std::string& text) {
    return !text.empty() && text.size() <= longestText && text.find('\0') == std::string::npos;
}

bool isShortText(const Json& value) {
    return value.is_string() && isShort(value.get_ref<const std::string&>());
}

/// What a query may look for in a field's value, which `isOneOf` holds only short texts of: of the rest, only that the
/// field is there.
std::optional<std::string_view> searchedTextOf(const Json& value) {
    if (!isShortText(value)) return std::nullopt;
    return value.get_ref<const std::string&>();
}

bool holdsShortTexts(const Json& list) {
    return std::all_of(list.begin(), list.end(), isShortText);
}

/// Of an object: both its names and their values.
bool holdsShortNamesAndTexts(const Json& object) {
    const auto items = object.items();
    return holdsShortTexts(object) &&
           std::all_of(items.begin(), items.end(), [](const auto& item) { return isShort(item.key()); });
}

/// One request being answered. Each operation throws a Refusal when it will not go on.
class Call final {
public:
    Call(Database& database, Secrets::Cost passwordCost, const Json& request)
        : database_(database), passwordCost_(passwordCost), request_(request) {}

    std::string answer(std::string_view operation) {
        if (operation == "signup") return Wire::write(signUp());
        if (operation == "login") return Wire::write(logIn());
        if (operation == "save") return Wire::write(save());
        if (operation == "fetch") return R"({"record":)" + storedFieldsOf(ownRecord()) + "}";
        if (operation == "query") return query();
        if (operation == "event") return Wire::write(countEvent());
        throw Refusal{Status::Unknown, "no such operation"};
    }

    // What needs no store is checked before the store is locked: the fields of the largest record take some 2 ms to
    // check, which a crowd of saves would otherwise spend one after another with the store locked.
    void checkAlone(std::string_view operation) const {
        if (operation != "save") return;
        const Json& changes = Wire::member(request_, "fields");
        require(changes.is_object() && Wire::toRecord(changes).fields.size() == changes.size(),
                "fields must hold flags, 32-bit integers and texts");
    }

    // The store is unlocked while the password is hashed: a sign-up or a log-in looks at it once before and once after.
    void lookUpAccount(std::string_view operation) {
        const std::string name = text("username");
        text("password");
        if (operation == "signup") {
            optionalText("email");
            refuseTakenName(name);
        } else if (auto account = sql("SELECT password_hash FROM accounts WHERE name = ?", name); account.step()) {
            storedHash_ = account.text(0);
        }
    }

    void workOutPassword(std::string_view operation) {
        const std::string password = text("password");
        if (operation == "signup")
            newHash_ = Secrets::hashPassword(password, passwordCost_);
        else
            passwordMatches_ = !storedHash_.empty() && Secrets::matchesHash(password, storedHash_);
    }

private:
    Json signUp() {
        const std::string name = text("username");
        refuseTakenName(name);  // by another sign-up while this one was hashing
        sql("INSERT INTO records (class, fields) VALUES (?, '{}')", userClass).step();
        sql("INSERT INTO accounts VALUES (?, ?, ?, last_insert_rowid())", name, newHash_, optionalText("email")).step();
        return Json::object();
    }

    Json logIn() {
        auto account = sql("SELECT record FROM accounts WHERE name = ?", text("username"));
        if (!passwordMatches_ || !account.step()) throw Refusal{Status::NotLoggedIn, "wrong user name or password"};
        const std::int64_t record = account.integer(0);
        const std::string token = Secrets::newToken();
        sql("INSERT INTO sessions VALUES (?, ?)", digestOf(token), record).step();
        sql("DELETE FROM sessions WHERE rowid IN"
            " (SELECT rowid FROM sessions WHERE record = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            record, sessionsPerAccount)
            .step();
        return {{"session", token}, {"record", fieldsOf(record)}};
    }

    void refuseTakenName(const std::string& name) {
        if (sql("SELECT 1 FROM accounts WHERE name = ?", name).step())
            throw Refusal{Status::NameTaken, "the user name is taken"};
    }

    Json save() {
        const std::int64_t record = ownRecord();
        Json fields = fieldsOf(record);
        const Json& changes = Wire::member(request_, "fields");
        // Only the fields that are new to the record, or whose searched text changes, are noted again: a save of the
        // largest record that changes its numbers notes nothing.
        std::vector<std::pair<std::string, std::optional<std::string_view>>> noted;
        for (const auto& [name, value] : changes.items()) {
            const auto held = fields.find(name);
            if (held == fields.end() || searchedTextOf(*held) != searchedTextOf(value))
                noted.emplace_back(name, searchedTextOf(value));
        }
        fields.update(changes);
        const std::string stored = Wire::write(fields);
        if (stored.size() > largestRecord) throw Refusal{Status::TooLarge, "the record would be too large"};
        sql("UPDATE records SET fields = ? WHERE id = ?", stored, record).step();
        auto note = database_.prepare(
            "INSERT INTO record_fields VALUES (?, ?, ?) ON CONFLICT (name, record) DO UPDATE SET text = excluded.text");
        for (const auto& [name, text] : noted)
            (text ? note.bind(name, record, *text) : note.bind(name, record, nullptr)).step();
        return {{"saved", true}};
    }

    // The records go out as they are stored, which is as the service wrote them: a hundred of the largest would take
    // the best part of a second to read in and write out again, with the store locked.
    std::string query() {
        const std::string className = text("class");
        if (className == userClass) ownRecord();  // players are shown to players only

        // Each condition is met by the records that the fields' table names, so that only those are read.
        const std::string having = optionalText("having");
        const std::string where = optionalText("where");
        std::string statement = "SELECT fields FROM records WHERE class = ?1";
        if (!having.empty()) statement += " AND id IN (SELECT record FROM record_fields WHERE name = ?2)";
        if (!where.empty())
            statement +=
                " AND id IN (SELECT record FROM record_fields"
                " WHERE name = ?3 AND text IN (SELECT value FROM json_each(?4)))";
        statement += " ORDER BY id LIMIT ?5";
        auto rows = sql(statement.c_str(), className, having, where, textList("isOneOf"), mostResults);
        // Made to its size, since it may be one of the largest and wait in memory for its client.
        std::vector<std::string> records;
        std::size_t size = 0;
        while (rows.step()) size += records.emplace_back(rows.text(0)).size() + 1;
        std::string results;
        results.reserve(size + 16);
        results = R"({"results":[)";
        for (const std::string& record : records) results.append(&record == records.data() ? "" : ",").append(record);
        return results.append("]}");
    }

    Json countEvent() {
        const Json& dimensions = Wire::member(request_, "dimensions");
        require(dimensions.is_object() && dimensions.size() <= mostDimensions && holdsShortNamesAndTexts(dimensions),
                "dimensions must hold a few short texts");
        sql("INSERT INTO events VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1", text("name"),
            Wire::write(dimensions))
            .step();
        return Json::object();
    }

    // The session alone decides whose record is meant: a request has no way to name another.
    std::int64_t ownRecord() {
        auto session = sql("SELECT record FROM sessions WHERE token_digest = ?", digestOf(optionalText("session")));
        if (!session.step()) throw Refusal{Status::NotLoggedIn, "not logged in"};
        return session.integer(0);
    }

    Json fieldsOf(std::int64_t record) { return Json::parse(storedFieldsOf(record)); }

    // As the service wrote them, which is as they go out: reading the largest in and writing it out again takes some
    // 2 ms, which a crowd of fetches would spend one after another with the store locked.
    std::string storedFieldsOf(std::int64_t record) {
        auto row = sql("SELECT fields FROM records WHERE id = ?", record);
        return row.step() ? row.text(0) : "{}";
    }

    static std::string digestOf(const std::string& token) { return Secrets::digest("session", token); }

    std::string text(const char* key) const {
        const Json& value = Wire::member(request_, key);
        require(isShortText(value), std::string(key) + " must be a short text");
        return value.get<std::string>();
    }

    std::string optionalText(const char* key) const {
        const Json& value = Wire::member(request_, key);
        return value.is_null() || value == Json("") ? std::string() : text(key);
    }

    std::string textList(const char* key) const {
        const Json& list = Wire::member(request_, key);
        if (list.is_null()) return "[]";
        require(list.is_array() && holdsShortTexts(list), std::string(key) + " must be a list of short texts");
        return Wire::write(list);
    }

    template <class... Values>
    Statement sql(const char* statementText, const Values&... values) {
        auto statement = database_.prepare(statementText);
        statement.bind(values...);
        return statement;
    }

    Database& database_;
    Secrets::Cost passwordCost_;
    const Json& request_;
    std::string storedHash_;  ///< the log-in's account's; empty when there is no such account
    std::string newHash_;     ///< the sign-up's
    bool passwordMatches_ = false;
};

/// Holds one of the places for hashing, or for reading, while it lives.
template <class Semaphore>
class Place final {
public:
    explicit Place(Semaphore& places) : places_(places) { places_.acquire(); }
    ~Place() { places_.release(); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

private:
    Semaphore& places_;
};

/// Lends one of the idle readers while it lives. Their list has room for them all, so that giving one back never fails.
class Loan final {
public:
    Loan(std::mutex& mutex, std::vector<Database>& idle) : mutex_(mutex), idle_(idle) {
        const std::lock_guard lock(mutex_);
        reader_.emplace(std::move(idle_.back()));
        idle_.pop_back();
    }
    ~Loan() {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(*reader_));
    }
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    Database& reader() { return *reader_; }

private:
    std::mutex& mutex_;
    std::vector<Database>& idle_;
    std::optional<Database> reader_;
};

}  // namespace

AccountService::AccountService(const std::string& file, Secrets::Cost passwordCost)
    : database_(file), passwordCost_(passwordCost) {
    database_.transaction([this] {
        database_.execute(tables);
        auto version = database_.prepare("PRAGMA user_version");
        if (version.step() && version.integer(0) < storeVersion) {
            database_.execute(fillRecordFields);
            database_.execute(fmt::format("PRAGMA user_version = {}", storeVersion).c_str());
        }
        database_.execute(indexes);
    });
    database_.checkpointByHand();
    database_.emptyLog();  // of what an earlier run that was stopped left behind, or the filling of its fields
    idleReaders_.reserve(mostReadsAtOnce);
    for (int i = 0; i < mostReadsAtOnce; ++i) idleReaders_.emplace_back(file, Database::Access::Read);
    emptier_ = std::jthread([this](const std::stop_token& stop) { emptyLogWhenLong(stop); });
}

AccountService::~AccountService() = default;

AccountService::Reply AccountService::handle(std::string_view operation, std::string_view json) {
    if (json.size() > largestRequestOf(operation)) return toReply({TooLarge, "the request is too large"});
    const Json request = Wire::parse(json);
    if (!request.is_object()) return toReply({BadRequest, "the request is not a JSON object"});

    try {
        if (readsMany(operation)) {
            const Place place(readers_);
            const std::shared_lock reading = passGate();
            Loan loan(idleReadersMutex_, idleReaders_);
            return {Ok, Call(loan.reader(), passwordCost_, request).answer(operation)};
        }
        Call call(database_, passwordCost_, request);
        call.checkAlone(operation);
        std::unique_lock lock(mutex_);
        if (hashesPasswords(operation)) {
            call.lookUpAccount(operation);
            lock.unlock();
            {
                const Place place(hashers_);
                call.workOutPassword(operation);
            }
            lock.lock();
        }
        std::string answer;
        database_.transaction([&] { answer = call.answer(operation); });
        lock.unlock();
        if (database_.logPages() > longestLog) {
            { const std::lock_guard noted(logMutex_); }  // so that the emptier cannot miss it between look and wait
            logIsLong_.notify_one();
        }
        return {Ok, std::move(answer)};
    } catch (const Refusal& refusal) {
        return toReply(refusal);
    } catch (const std::exception&) {
        return toReply({Broken, "the store cannot be used"});
    }
}

// Taken with the gate held, so that no read begins while it is closed.
std::shared_lock<std::shared_mutex> AccountService::passGate() {
    const std::lock_guard through(gate_);
    return std::shared_lock(reading_);
}

// The writer's commits only note the log's length, and this empties it on a thread of its own: it waits for the
// queries under way to end without holding up saves, which go on into the log, and holds the writer only while the log
// is copied into the store.
void AccountService::emptyLogWhenLong(const std::stop_token& stop) {
    std::unique_lock lock(logMutex_);
    while (logIsLong_.wait(lock, stop, [this] { return database_.logPages() > longestLog; })) {
        lock.unlock();
        const bool emptied = emptyLog();
        lock.lock();
        // Only a read in another program can still have been using the log, and it may go on for as long as it likes:
        // so the log grows until a while later, when it is tried again, rather than every commit waiting for it.
        if (!emptied) logIsLong_.wait_for(lock, stop, emptyingRetry, [] { return false; });
    }
}

bool AccountService::emptyLog() {
    const std::lock_guard closed(gate_);
    const std::unique_lock alone(reading_);
    const std::lock_guard writing(mutex_);
    return database_.emptyLog();
}

std::size_t AccountService::largestRequestOf(std::string_view operation) {
    return operation == "event" ? largestEvent : largestRequest;
}

bool AccountService::hashesPasswords(std::string_view operation) {
    return operation == "signup" || operation == "login";
}

bool AccountService::readsMany(std::string_view operation) {
    return operation == "query";
}

bool AccountService::carriesRecord(std::string_view operation) {
    return operation == "save" || operation == "fetch";
}

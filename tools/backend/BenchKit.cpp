/*
 * Fills an SQLite store with accounts, starts a server on it as a child process, posts HTTP
 * requests to it over loopback, and turns the timings into summaries. A run goes makeStore, then
 * ServerProcess, whose constructor returns once the server has announced its port, then logIn,
 * post or Tally::exchange against that port. Waits on pipes and sockets go through waitFor and
 * take an absolute deadline, so one time limit covers a whole connect, send and receive. Failed
 * requests come back as pseudo-statuses of zero or below rather than as exceptions, so that they
 * can be tallied beside real ones. Tally, LogSampler and PacedCrowd each guard their shared state
 * with their own mutex.
 */
#include "BenchKit.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/backend/AccountService.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/Wire.h"

// POSIX leaves it to the program to declare this. It is passed on so that children inherit the
// bench's environment.
extern char** environ;

namespace Bench {

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double secondsSince(Clock::time_point from) {
    return millisecondsBetween(from, Clock::now()) / 1000;
}

namespace {

/// The milliseconds left until the deadline, for poll: 0 once it has passed.
int millisecondsUntil(Clock::time_point deadline) {
    // Rounded up, since 0.4 ms cut down to 0 would make poll return at once, before the deadline
    // had come. The clamp matters as well: poll takes a negative timeout to mean forever.
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
}

/// Whether the socket became ready for the events before the deadline.
bool waitFor(int socket, short events, Clock::time_point deadline) {
    pollfd wait{socket, events, 0};
    // An error or a hang-up on the descriptor counts as ready too, so the caller's next read or
    // write is what finds it. A timeout and a failed poll both give false.
    return poll(&wait, 1, millisecondsUntil(deadline)) > 0;
}

}  // namespace

// The store.

namespace {

// The tables as the earliest version of the service made them, copied here on purpose rather than taken from the
// service: whatever the service makes now, every build measured opens a store that an earlier one wrote.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, class TEXT NOT NULL, fields TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, email TEXT NOT NULL, record INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY, record INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS events (
        name TEXT NOT NULL, dimensions TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (name, dimensions));
    COMMIT;
)";

/// Accounts written in each transaction, so that the log is copied into the store as it goes.
constexpr int accountsPerTransaction = 200;

// Owns one SQLite connection and every statement prepared on it. Callers hold bare statement
// pointers, which stay valid only as long as the Store does.
class Store final {
public:
    explicit Store(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot make the store " + file);
    }
    ~Store() {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // any. If an exception left a transaction open, closing the connection rolls it back.
        for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void execute(const char* sql) {
        if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("the store refused ") + sql + ": " + sqlite3_errmsg(handle_));
    }

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("the store cannot prepare ") + sql);
        // Kept here for the destructor to finalize; callers must not do so themselves.
        return statements_.emplace_back(statement);
    }

    // For statements that return no rows: a row would give SQLITE_ROW and so throw. The reset
    // makes the statement ready for the next bind and step, but SQLite keeps the old bindings, so
    // a parameter that is not bound again repeats its last value.
    void run(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_));
        sqlite3_reset(statement);
    }

private:
    sqlite3* handle_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT has SQLite copy the text during the call. makeStore depends on that, as it
    // passes names that are temporaries and are gone by the time the statement runs. Parameters
    // are numbered from 1.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::string playerName(int index) {
    return fmt::format("player{}", index);
}

std::string newcomerName(int index) {
    return fmt::format("newcomer{}", index);
}

void makeStore(const std::string& file, int players, int newcomers) {
    // The log and shared-memory files go with the database, so that nothing of an earlier run is
    // paired with the new one. Removing a file that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
    Store store(file);
    // The journal mode is recorded in the database file, so whoever opens the store later finds it
    // in WAL mode.
    store.execute(schema);
    // Hashed once, outside the loop, since hashing for each account would dominate the time this
    // takes.
    const std::string hash = Secrets::hashPassword(password, Secrets::Cost::Light);
    sqlite3_stmt* addRecord = store.prepare("INSERT INTO records (id, class, fields) VALUES (?, 'User', ?)");
    sqlite3_stmt* addAccount = store.prepare("INSERT INTO accounts VALUES (?, ?, '', ?)");

    // Written as the service writes a record, with its keys in order.
    Json fields = Json::object();
    // 1000 stands for round 0, as in fieldsOfRound, so roundOf gives 0 for a player who has not
    // saved yet.
    for (int field = 0; field < fieldsPerRecord; ++field) fields[fmt::format("f{}", field)] = 1000;
    for (int account = 0; account < players + newcomers; ++account) {
        // With 450 accounts, transactions begin at 0, 200 and 400 and the loop commits after
        // accounts 199 and 399, leaving the last 50 to the commit below the loop. With 400 the
        // loop has already committed everything, and with none no transaction was begun, so the
        // condition there skips a COMMIT that SQLite would refuse.
        if (account % accountsPerTransaction == 0) store.execute("BEGIN");
        const bool isPlayer = account < players;
        std::string stored = "{}";
        if (isPlayer) {
            // The same object serves every player: only these two keys change, and the thousands
            // of numbered fields are built once. Levels run from 1 to 50 and start again, so
            // player 49 has 50 and player 50 has 1.
            fields["myname"] = playerName(account);
            fields["levelsUnlock_87"] = account % 50 + 1;
            stored = Wire::write(fields);
            if (stored.size() > AccountService::largestRecord) throw std::logic_error("the record is too large");
        }
        // Record ids start at 1 and follow the account's index, and the account row below stores
        // the same number to point at its record. Player 0 has record 1; with 10 players, newcomer
        // 0 is account 10 and has record 11.
        sqlite3_bind_int64(addRecord, 1, account + 1);
        bindText(addRecord, 2, stored);
        store.run(addRecord);
        bindText(addAccount, 1, isPlayer ? playerName(account) : newcomerName(account - players));
        bindText(addAccount, 2, hash);
        sqlite3_bind_int64(addAccount, 3, account + 1);
        store.run(addAccount);
        if ((account + 1) % accountsPerTransaction == 0) store.execute("COMMIT");
    }
    if ((players + newcomers) % accountsPerTransaction != 0) store.execute("COMMIT");
    // Copies what is left in the log into the database and cuts the log to zero bytes, so that the
    // server's opening time and the log sizes sampled later owe nothing to this filling.
    store.execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string fieldsOfRound(int round) {
    // Values run from 1000 to 9999, four digits in every round, so each round's text is equally
    // long. Round 9000 would need a fifth digit in every field.
    if (round < 0 || round > lastRound) throw std::out_of_range("the round would not fit in the largest record");
    fmt::memory_buffer fields;
    // Doubled braces are how fmt writes a single one. Round 7 gives {"f0":1007,"f1":1007, and so
    // on.
    fmt::format_to(std::back_inserter(fields), "{{");
    for (int field = 0; field < fieldsPerRecord; ++field)
        fmt::format_to(std::back_inserter(fields), R"({}"f{}":{})", field ? "," : "", field, 1000 + round);
    fmt::format_to(std::back_inserter(fields), "}}");
    return fmt::to_string(fields);
}

// Compares every field with f0, so a record that mixes two rounds is told from one saved whole:
// all at 1007 gives 7, while a single 1006 among them gives -1. Other keys, such as the player's
// name, are ignored.
int roundOf(const Json& record) {
    const Json& first = Wire::member(record, "f0");
    if (!first.is_number_integer()) return -1;
    for (int field = 1; field < fieldsPerRecord; ++field)
        if (Wire::member(record, fmt::format("f{}", field).c_str()) != first) return -1;
    return first.get<int>() - 1000;
}

std::string logFileOf(const std::string& store) {
    // SQLite names the write-ahead log of a database this way.
    return store + "-wal";
}

std::uintmax_t sizeOf(const std::string& file) {
    // The overload with an error code does not throw, which lets LogSampler poll a log that may
    // come and go. Any failure reads as 0, not only a missing file.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

// Programs that run beside the bench.

Child::Child(const std::vector<std::string>& arguments, const std::string& outputFile) {
    // The output ends start at -1 so that, when the output goes to a file, the code below sees
    // that there is no pipe to close or to read.
    std::array<int, 2> input{}, output{-1, -1};
    // Close-on-exec keeps the bench's pipe ends out of this child and of those started later. A
    // stray copy of a write end would keep the reader from ever seeing end of file. The dup2
    // actions below give the child copies without the flag.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || (outputFile.empty() && pipe2(output.data(), O_CLOEXEC) != 0))
        throw std::runtime_error("cannot make pipes");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    if (outputFile.empty())
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    // The bench ignores SIGPIPE, which a child would otherwise inherit.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    // These pointers reach into the caller's strings, which outlive the spawn. The cast only suits
    // the signature of posix_spawnp, and the list has to end with a null pointer.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failure = posix_spawnp(&process_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The child has its own copies by now. If the bench kept the write end of the output open,
    // readLine would not see end of file when the child exits.
    close(input[0]);
    if (output[1] >= 0) close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (failure != 0) {
        // A failed spawn leaves the process id unspecified, and it must not be signalled. The
        // destructor does not run for an object whose constructor throws, so end is called here to
        // close the pipes.
        process_ = -1;
        end();
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

void Child::write(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t written = ::write(input_, text.data(), text.size());
        // Gives up silently when the child no longer reads. This relies on SIGPIPE being ignored
        // in the bench, as otherwise the signal would end it before write returned.
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Child::closeInput() {
    // The child reads end of file after this. Exchanging in -1 lets it be called again, by end for
    // one, without closing a descriptor number that has since been reused.
    if (input_ >= 0) close(std::exchange(input_, -1));
}

std::optional<std::string> Child::readLine(Clock::time_point deadline) const {
    std::string line;
    // Reads a byte at a time because no buffer is kept between calls: anything read past the
    // newline would be lost to the next call. The deadline covers the whole line, and a last line
    // without its newline is dropped.
    for (char letter = 0; waitFor(output_, POLLIN, deadline) && ::read(output_, &letter, 1) == 1;) {
        if (letter == '\n') return line;
        line += letter;
    }
    return std::nullopt;
}

bool Child::waitUntil(Clock::time_point deadline) {
    if (process_ < 0) return true;
    for (;;) {
        // WNOHANG returns 0 while the child still runs, hence the polling. Once collected, its id
        // may go to another process, so it is forgotten at once and neither kill nor end can
        // signal a stranger. The check comes before the deadline test, so a deadline already past
        // still gets one look.
        if (waitpid(process_, nullptr, WNOHANG) == process_) {
            process_ = -1;
            return true;
        }
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

void Child::kill() {
    if (process_ < 0) return;
    ::kill(process_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait needs no deadline. It also collects the
    // child, which would otherwise stay a zombie.
    waitpid(std::exchange(process_, -1), nullptr, 0);
}

void Child::end() {
    // Input closes first, so a child that reads until end of file can finish by itself. The output
    // pipe stays open until the child is gone, so that what it writes while shutting down does not
    // fail. Every step checks for -1, so a second call does nothing.
    closeInput();
    if (process_ >= 0) {
        ::kill(process_, SIGTERM);
        if (!waitUntil(Clock::now() + std::chrono::seconds(5))) kill();
    }
    if (output_ >= 0) close(std::exchange(output_, -1));
}

// A large store may take a while to open, when a log left behind is copied into it.
ServerProcess::ServerProcess(const std::string& program, const std::string& store)
    : child_({program, "--db", store, "--port", "0"}) {
    // started_ is declared before child_ and so is set before the spawn, which puts the program's
    // launch in the measured time. A throw from here on still ends the server, as child_ is
    // already built and its destructor runs.
    const std::optional<std::string> greeting = child_.readLine(started_ + std::chrono::minutes(10));
    openMilliseconds_ = millisecondsBetween(started_, Clock::now());
    const std::string_view listening = "Listening on http://";
    if (!greeting || !greeting->starts_with(listening)) throw std::runtime_error("the server did not start listening");
    port_ = std::stoi(greeting->substr(greeting->rfind(':') + 1));
}

double ServerProcess::peakMebibytes() const {
    // The id is -1 once the server has been stopped or killed, and then there is no such file and
    // the result is 0. Ask before stopping it.
    std::ifstream status(fmt::format("/proc/{}/status", child_.id()));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // in KiB
    return 0;
}

// A client on loopback.

std::string postRequest(std::string_view operation, std::string_view body) {
    return fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
        operation, body.size(), body);
}

const std::string& plainEventRequest() {
    // Built at the first call and shared from then on. C++ makes that first call safe from several
    // threads, and the reference stays good until the program exits.
    static const std::string request = postRequest("event", R"({"name":"x","dimensions":{}})");
    return request;
}

Connection::Connection(int port, Clock::time_point deadline) {
    // Non-blocking, so that connecting and sending wait in poll, under the deadline, and not in
    // the kernel.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    int error = 0;
    socklen_t length = sizeof error;
    // A non-blocking connect usually reports EINPROGRESS and finishes later. The socket turns
    // writable on failure as well as on success, so SO_ERROR has to be read to tell which. On any
    // failure socket_ keeps its -1, and callers must ask isOpen.
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 ||
                           (errno == EINPROGRESS && waitFor(socket, POLLOUT, deadline) &&
                            getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0);
    if (connected)
        socket_ = socket;
    else
        close(socket);
}

Connection::~Connection() {
    if (socket_ >= 0) close(socket_);
}

bool Connection::send(std::string_view bytes, Clock::time_point deadline) const {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a server that has hung up into an error return and not a SIGPIPE. One
        // call may take only part of the bytes, so the loop goes on with the rest.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EAGAIN) {
            if (!waitFor(socket_, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

std::string Connection::receive(Clock::time_point deadline) const {
    std::string got;
    // npos is the largest size there is, so the loop runs on until the full length is known.
    std::size_t whole = std::string::npos;  // once the head has come
    std::array<char, 64 << 10> bytes{};
    while (got.size() < whole && waitFor(socket_, POLLIN, deadline)) {
        const ssize_t count = recv(socket_, bytes.data(), bytes.size(), 0);
        if (count <= 0) break;
        got.append(bytes.data(), static_cast<std::size_t>(count));
        if (whole != std::string::npos) continue;
        const std::size_t headEnd = got.find("\r\n\r\n");
        const std::string_view lengthHeader = "\r\nContent-Length: ";
        const std::size_t length = got.find(lengthHeader);
        // The header must lie before the blank line, so that the same text in a body is not
        // mistaken for it. With the head ending at 80 and a length of 2, the answer is whole at 80
        // + 4 + 2 = 86 bytes. Without the header, reading goes on until the server hangs up or the
        // deadline comes.
        if (headEnd != std::string::npos && length != std::string::npos && length < headEnd)
            whole = headEnd + 4 + std::stoul(got.substr(length + lengthHeader.size()));
    }
    return got;
}

int Connection::peekStatus() const {
    // Twelve bytes are just enough for "HTTP/1.1 " and three digits. Fewer, or any other start,
    // count as nothing yet.
    std::array<char, 12> head{};
    const ssize_t count = recv(socket_, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT);
    // recv gives -1 when nothing is waiting, which would turn into an enormous length without the
    // clamp.
    const std::string_view got(head.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return got.size() == head.size() && got.starts_with("HTTP/1.1 ") ? std::stoi(std::string(got.substr(9, 3))) : 0;
}

Answer exchange(int port, std::string_view request, milliseconds patience) {
    const auto began = Clock::now();
    const auto deadline = began + patience;
    Answer answer{.status = couldNotConnect};
    const Connection connection(port, deadline);
    if (connection.isOpen()) {
        // A server that turns the request away may do so before it has all come, so its answer is read all the same.
        connection.send(request, deadline);
        const std::string got = connection.receive(deadline);
        const std::size_t headEnd = got.find("\r\n\r\n");
        // Stands unless an answer's head has come: reading that stopped before the deadline means
        // the server closed the connection, and otherwise time ran out.
        answer.status = Clock::now() < deadline ? hungUp : timedOut;
        if (got.starts_with("HTTP/1.1 ") && headEnd != std::string::npos) {
            answer.status = std::stoi(got.substr(9, 3));
            answer.body = got.substr(headEnd + 4);
        }
    }
    answer.milliseconds = millisecondsBetween(began, Clock::now());
    return answer;
}

Answer post(int port, std::string_view operation, std::string_view body, milliseconds patience) {
    return exchange(port, postRequest(operation, body), patience);
}

std::string logIn(int port, const std::string& name) {
    const Answer answer = post(port, "login", Wire::write({{"username", name}, {"password", std::string(password)}}));
    const Json session = Wire::member(Wire::parse(answer.body), "session");
    if (answer.status != 200 || !session.is_string())
        throw std::runtime_error(fmt::format("{} cannot log in: {} {}", name, answer.status, answer.body));
    return session.get<std::string>();
}

// Tallies.

Answer Tally::exchange(int port, std::string_view request, milliseconds patience) {
    // Taken before the request, so a slow answer counts in the window in which it was asked for.
    const double at = secondsSince(zero_);
    // Qualified, because the plain name would find this member function. The lock is taken only
    // afterwards, so threads sharing a tally do not queue behind one another's requests. Samples
    // are therefore in the order they finished, not the order they began.
    Answer answer = Bench::exchange(port, request, patience);
    const std::lock_guard lock(mutex_);
    samples_.push_back({at, answer.milliseconds, answer.status});
    return answer;
}

std::vector<Sample> Tally::samples(double from, double to) const {
    const std::lock_guard lock(mutex_);
    std::vector<Sample> within;
    std::copy_if(samples_.begin(), samples_.end(), std::back_inserter(within),
                 [&](const Sample& sample) { return sample.at >= from && sample.at < to; });
    return within;
}

namespace {

/// Between the closest ranks, of a sorted list that is not empty.
double percentile(const std::vector<double>& sorted, double percent) {
    // For 10, 20, 30, 40 and 50, percentile 99 has rank 0.99 * 4 = 3.96, so it lies 0.96 of the
    // way from 40 to 50, at 49.6. An empty list would wrap size() - 1 around, which is why
    // summarise returns before coming here.
    const double rank = percent / 100 * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At percentile 100, or with a single value, there is no next rank, so the last one stands in
    // for it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (rank - static_cast<double>(below));
}

}  // namespace

Summary summarise(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    return {.count = milliseconds.size(),
            .median = percentile(milliseconds, 50),
            .p99 = percentile(milliseconds, 99),
            .best = milliseconds.front(),
            .worst = milliseconds.back()};
}

Summary summarise(const std::vector<Sample>& samples, int onlyStatus) {
    std::vector<double> milliseconds;
    // Zero asks for all and is also the value of hungUp, so hung-up requests cannot be picked out
    // alone here; statusesOf counts them.
    for (const Sample& sample : samples)
        if (onlyStatus == 0 || sample.status == onlyStatus) milliseconds.push_back(sample.milliseconds);
    return summarise(std::move(milliseconds));
}

std::map<int, int> statusesOf(const std::vector<Sample>& samples) {
    std::map<int, int> statuses;
    for (const Sample& sample : samples) ++statuses[sample.status];
    return statuses;
}

std::string describe(const Summary& summary) {
    if (summary.count == 0) return "none";
    return fmt::format("median {:.1f} ms, p99 {:.1f}, best {:.1f}, worst {:.1f} (of {})", summary.median, summary.p99,
                       summary.best, summary.worst, summary.count);
}

std::string describe(const std::map<int, int>& statuses) {
    if (statuses.empty()) return "none";
    std::string text;
    // The map runs in ascending order, so failures come before real statuses, as in "timed out: 1,
    // 200: 5".
    for (const auto& [status, count] : statuses) {
        const std::string name = status == hungUp            ? "hung up"
                                 : status == couldNotConnect ? "could not connect"
                                 : status == timedOut        ? "timed out"
                                                             : std::to_string(status);
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", name, count);
    }
    return text;
}

double rounded(double value) {
    return std::round(value * 100) / 100;
}

Json toJson(const Summary& summary) {
    return {{"count", summary.count},
            {"median", rounded(summary.median)},
            {"p99", rounded(summary.p99)},
            {"best", rounded(summary.best)},
            {"worst", rounded(summary.worst)}};
}

Json toJson(const std::map<int, int>& statuses) {
    Json counted = Json::object();
    // JSON keys are strings, so the pseudo-statuses appear as "0", "-1" and "-2".
    for (const auto& [status, count] : statuses) counted[std::to_string(status)] = count;
    return counted;
}

LogSampler::LogSampler(std::string logFile, Clock::time_point zero, std::chrono::seconds longest)
    : logFile_(std::move(logFile)), zero_(zero) {
    // Started last, when all that the thread touches exists. thread_ is also the last member
    // declared, so it is destroyed first: jthread then asks it to stop and joins it while the
    // mutex and the samples are still there.
    thread_ = std::jthread([this, end = Clock::now() + longest](const std::stop_token& stop) {
        // Moments are counted from the first and not from the end of each look, so delays do not
        // add up. A request to stop is seen only after the current sleep and sample, about 100 ms
        // at most.
        for (auto next = Clock::now(); !stop.stop_requested() && next < end; next += milliseconds(100)) {
            std::this_thread::sleep_until(next);
            const std::uintmax_t size = sizeOf(logFile_);
            const std::lock_guard lock(mutex_);
            samples_.emplace_back(secondsSince(zero_), size);
        }
    });
}

std::uintmax_t LogSampler::peak(double from, double to) const {
    const std::lock_guard lock(mutex_);
    // Stays 0 when no sample falls in the window, the same as for an empty log.
    std::uintmax_t peak = 0;
    for (const auto& [at, size] : samples_)
        if (at >= from && at < to) peak = std::max(peak, size);
    return peak;
}

std::uintmax_t LogSampler::sizeAt(double moment) const {
    const std::lock_guard lock(mutex_);
    std::uintmax_t last = 0;
    for (const auto& [at, size] : samples_)
        if (at <= moment) last = size;
    return last;
}

std::optional<double> LogSampler::firstUnder(std::uintmax_t bytes, double from) const {
    const std::lock_guard lock(mutex_);
    for (const auto& [at, size] : samples_)
        if (at >= from && size < bytes) return at;
    return std::nullopt;
}

void everyPeriod(milliseconds period, Clock::time_point end, const std::function<void()>& work) {
    // With a period of 100 ms, a call at 0 that takes 250 ms puts the next at 250 and the one
    // after at 350: missed beats are dropped, not made up in a burst. A call begun just before the
    // end still runs to its finish.
    for (auto next = Clock::now(); next < end; next = std::max(next + period, Clock::now())) {
        std::this_thread::sleep_until(next);
        work();
    }
}

PacedCrowd::PacedCrowd(milliseconds period, int threads, Clock::time_point end, std::function<void()> work)
    : work_(std::move(work)), idle_(threads) {
    // idle_ counts these threads as free before they have reached their wait. That is sound
    // because due_ remembers a beat handed out before anyone was listening.
    for (int thread = 0; thread < threads; ++thread) threads_.emplace_back([this] { serve(); });
    threads_.emplace_back([this, period, end] { pace(period, end); });
}

void PacedCrowd::join() {
    // Testing joinable lets the destructor call this again after a caller has. Once it returns, no
    // thread is left to change skipped_.
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

void PacedCrowd::pace(milliseconds period, Clock::time_point end) {
    // Beats keep to the fixed grid whatever the work takes, unlike everyPeriod.
    for (auto beat = Clock::now(); beat < end; beat += period) {
        std::this_thread::sleep_until(beat);
        const std::lock_guard lock(mutex_);
        if (idle_ == 0) {
            ++skipped_;
            continue;
        }
        // The thread is counted as busy when the beat is handed out, not when it wakes. Otherwise
        // a beat arriving in between could be promised to the same thread and wait behind the
        // first.
        --idle_;
        ++due_;
        handedOut_.notify_one();
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    // Wakes every waiting thread, as each has to see that the pace has ended.
    handedOut_.notify_all();
}

void PacedCrowd::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        handedOut_.wait(lock, [this] { return due_ > 0 || ended_; });
        // The wait ends with nothing due only once the pace has ended, so beats already handed out
        // are still served before the threads leave.
        if (due_ == 0) return;
        --due_;
        // Unlocked while working, so that the pace goes on and other threads can serve. The work
        // may thus run on several threads at once and has to allow for it.
        lock.unlock();
        work_();
        lock.lock();
        ++idle_;
    }
}

}  // namespace Bench
